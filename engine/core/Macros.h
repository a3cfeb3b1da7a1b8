/*
 * Pastes two tokens after expanding them; the extra step lets macro arguments expand before ##.
 */
#pragma once

#define HOPLIN_CONCAT_INNER(a, b) a##b
#define HOPLIN_CONCAT(a, b) HOPLIN_CONCAT_INNER(a, b)
