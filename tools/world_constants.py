"""Numbers the content generators share with the game's code: physics layers and room sizes.

The physics layer numbers are the game's own (foundation/physics/PhysicsLayers.h); a test
(tools/world_constants_test.py) reads both and fails when they differ. Room sizes live here
only: the code reads them from the content these modules write.
"""

# Physics layers, by number (0 is the engine's default layer).
ENEMY_LAYER = 8
WALL_LAYER = 9  # walls, the navigation's "unwalkable" layer
PLAYER_LAYER = 10
TRIGGER_LAYER = 11  # meets the character's layer, as the gate triggers do
LANDABLE_SPOT_LAYER = 12
FLY_OVER_LAYER = 13
COLLECTABLE_LAYER = 14

# The nine rooms, stacked bottom to top (portrait); a room's centre is at index * ROOM_HEIGHT.
ROOM_COUNT = 9
# A pack stands within (SpawnRange + 1) x 10 units of its point; the tables use SpawnRange 3.
ROOM_WIDTH = 200.0
ROOM_HEIGHT = 260.0
