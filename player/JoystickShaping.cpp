/*
 * Turns raw stick axes into four-way or diagonal pad values and names directions, either from an
 * angle or from exact pad values. The functions keep no state: callers pass in the current
 * direction and take the new one from the result. ShapeDiagonal and DirectionOfPadValues share one
 * diagonal constant, which lets the second recognise what the first produces.
 */
#include "player/JoystickShaping.h"

#include <algorithm>
#include <cmath>

namespace JoystickShaping {

namespace {
constexpr float kDiagonal = 0.7f;
constexpr float kRadiansToDegrees = 57.29577951308232f;
}  // namespace

Shaped ShapeLinear(engine::Vector2 axes, Variance variance, Direction current) {
    if (axes.x == 0.0f && axes.y == 0.0f)
        return {axes, current};
    const bool absolute = variance == Variance::Absolute;
    // For (0.3, -0.5) the vertical axis wins: Default gives (0, -0.5), Absolute gives (0, -1),
    // both Down.
    if (std::abs(axes.x) <= std::abs(axes.y)) {
        const bool up = axes.y > 0.0f;
        return {{0.0f, absolute ? (up ? 1.0f : -1.0f) : axes.y}, up ? Direction::Up : Direction::Down};
    }
    const bool right = axes.x > 0.0f;
    return {{absolute ? (right ? 1.0f : -1.0f) : axes.x, 0.0f}, right ? Direction::Right : Direction::Left};
}

Shaped ShapeDiagonal(engine::Vector2 axes, Variance variance, Direction current) {
    if (axes.x == 0.0f || axes.y == 0.0f)
        return {axes, current};
    const bool right = axes.x > 0.0f;
    const bool up = axes.y > 0.0f;
    const engine::Vector2 corner{right ? kDiagonal : -kDiagonal, up ? kDiagonal : -kDiagonal};
    Direction direction = right ? (up ? Direction::DiagonalUpRight : Direction::DiagonalDownRight)
                                : (up ? Direction::DiagonalUpLeft : Direction::DiagonalDownLeft);
    if (variance == Variance::Absolute)
        return {corner, direction};
    // Projects the stick onto the diagonal: (0.8, 0.2) becomes (0.5, 0.5), and (1, 1) stops at the
    // corner (0.7, 0.7).
    return {FindNearestPointOnLine({0.0f, 0.0f}, corner, axes), direction};
}

engine::Vector2 FindNearestPointOnLine(engine::Vector2 origin, engine::Vector2 end, engine::Vector2 point) {
    const engine::Vector2 line = end - origin;
    const float lengthSquared = line.SqrMagnitude();
    // A segment without length has no direction to project on and would divide by zero.
    if (lengthSquared <= 0.0f)
        return origin;
    const float t = std::clamp(engine::Vector2::Dot(point - origin, line) / lengthSquared, 0.0f, 1.0f);
    return origin + line * t;
}

Direction DirectionByAngle(engine::Vector2 axes) {
    const engine::Vector2 unit = axes.Normalized();
    if (unit.x == 0.0f && unit.y == 0.0f)
        return Direction::None;
    // Rounding can push a unit component slightly past 1, where acos gives NaN, hence the clamp.
    const float angle = std::acos(std::clamp(unit.x, -1.0f, 1.0f)) * kRadiansToDegrees;
    // acos yields 0 to 180 degrees and loses the sign of y, so this supplies it: (0.5, -0.5)
    // measures 45 and becomes DiagonalDownRight.
    const bool up = unit.y >= 0.0f;
    if (angle < 22.5f)
        return Direction::Right;
    if (angle < 67.5f)
        return up ? Direction::DiagonalUpRight : Direction::DiagonalDownRight;
    if (angle < 112.5f)
        return up ? Direction::Up : Direction::Down;
    if (angle < 157.5f)
        return up ? Direction::DiagonalUpLeft : Direction::DiagonalDownLeft;
    return Direction::Left;
}

Direction DirectionOfPadValues(engine::Vector2 axes, bool touching) {
    if (!touching)
        return Direction::None;
    if (axes.x == 1.0f)
        return Direction::Right;
    if (axes.x == -1.0f)
        return Direction::Left;
    if (axes.y == 1.0f)
        return Direction::Up;
    if (axes.y == -1.0f)
        return Direction::Down;
    // Exact comparison works because absolute diagonal shaping emits this same constant; a value
    // such as (0.5, 0.5) ends as None.
    if (std::abs(axes.x) == kDiagonal && std::abs(axes.y) == kDiagonal) {
        if (axes.x > 0.0f)
            return axes.y > 0.0f ? Direction::DiagonalUpRight : Direction::DiagonalDownRight;
        return axes.y > 0.0f ? Direction::DiagonalUpLeft : Direction::DiagonalDownLeft;
    }
    return Direction::None;
}

}  // namespace JoystickShaping
