#pragma once

// HOPLIN_FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c).
//
// The preprocessor cannot recurse, so each step re-arms the next one and HOPLIN_EXPAND rescans
// the text enough times (4^5) for the longest lists in use (the level enumeration alone has
// 341 values).

#define HOPLIN_PARENS ()

#define HOPLIN_EXPAND(...) HOPLIN_EXPAND5(HOPLIN_EXPAND5(HOPLIN_EXPAND5(HOPLIN_EXPAND5(__VA_ARGS__))))
#define HOPLIN_EXPAND5(...) HOPLIN_EXPAND4(HOPLIN_EXPAND4(HOPLIN_EXPAND4(HOPLIN_EXPAND4(__VA_ARGS__))))
#define HOPLIN_EXPAND4(...) HOPLIN_EXPAND3(HOPLIN_EXPAND3(HOPLIN_EXPAND3(HOPLIN_EXPAND3(__VA_ARGS__))))
#define HOPLIN_EXPAND3(...) HOPLIN_EXPAND2(HOPLIN_EXPAND2(HOPLIN_EXPAND2(HOPLIN_EXPAND2(__VA_ARGS__))))
#define HOPLIN_EXPAND2(...) HOPLIN_EXPAND1(HOPLIN_EXPAND1(HOPLIN_EXPAND1(HOPLIN_EXPAND1(__VA_ARGS__))))
#define HOPLIN_EXPAND1(...) __VA_ARGS__

#define HOPLIN_FOR_EACH(macro, ...) __VA_OPT__(HOPLIN_EXPAND(HOPLIN_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define HOPLIN_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(HOPLIN_FOR_EACH_AGAIN HOPLIN_PARENS(macro, __VA_ARGS__))
#define HOPLIN_FOR_EACH_AGAIN() HOPLIN_FOR_EACH_STEP
