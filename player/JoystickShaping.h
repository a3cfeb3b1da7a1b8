#pragma once

#include "engine/math/Vector2.h"
#include "player/data/JoystickTypes.h"

// The pure arithmetic of the joystick: shaping raw axes into pad values and naming directions.
namespace JoystickShaping {

using Direction = JoystickTypes::JoystickDirection;
using Variance = JoystickTypes::PadValueVariance;

struct Shaped {
    engine::Vector2 axes;
    Direction direction = Direction::None;
};

// Four-way: the larger axis wins (vertical on a tie). Absolute snaps it to +-1; Default keeps
// its value. Both axes zero: unchanged, direction None.
Shaped ShapeLinear(engine::Vector2 axes, Variance variance, Direction current);
// Diagonal by quadrant, onto (+-0.7, +-0.7) or the nearest point of the segment towards it.
// Unchanged when either axis is exactly zero.
Shaped ShapeDiagonal(engine::Vector2 axes, Variance variance, Direction current);
// The point of the segment origin..end nearest to point.
engine::Vector2 FindNearestPointOnLine(engine::Vector2 origin, engine::Vector2 end, engine::Vector2 point);
// Eight-way direction of a vector by its angle; zero gives None.
Direction DirectionByAngle(engine::Vector2 axes);
// Direction of exact pad values (+-1 on one axis, +-0.7 on both); None for anything else.
Direction DirectionOfPadValues(engine::Vector2 axes, bool touching);

}  // namespace JoystickShaping
