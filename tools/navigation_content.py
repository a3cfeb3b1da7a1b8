"""The navigation points of the default world, for make_world_content.py.

Each room gets a grid of points linked both ways to their four neighbours, and doorway points
on both sides of each gate that link the neighbouring rooms. All points sit under one container
at the world origin, so their positions in the scene file are world positions.
"""

from world_constants import WALL_LAYER

GRID_COLUMNS = (-72.0, -24.0, 24.0, 72.0)
GRID_ROWS = (-100.0, -50.0, 0.0, 50.0, 100.0)
# Doorway points stand this far inside the room from its top or bottom wall.
DOORWAY_INSET = 12.0
# Nearest-point queries look this far; wider than the grid spacing so every spot has candidates.
SEARCH_RADIUS = 60.0
CLEARANCE_RADIUS = 2.5
POINT_NAME = "NavigationPoint"


def _vec(x, y):
    return {"x": x, "y": y, "z": 0.0}


def _link(neighbours, a, b):
    neighbours.setdefault(a, []).append(b)
    neighbours.setdefault(b, []).append(a)


def _room_points(room, centre_y, half_height, room_count):
    """(object id, position, doorway-to room or None) of one room's points, and their links."""
    points, links = [], []
    grid = {}
    for row, y in enumerate(GRID_ROWS):
        for column, x in enumerate(GRID_COLUMNS):
            point_id = f"room{room}_nav_r{row}c{column}"
            grid[(row, column)] = point_id
            points.append((point_id, (x, centre_y + y), None))
            if column > 0:
                links.append((grid[(row, column - 1)], point_id))
            if row > 0:
                links.append((grid[(row - 1, column)], point_id))
    middle = (len(GRID_COLUMNS) // 2 - 1, len(GRID_COLUMNS) // 2)
    if room < room_count - 1:
        top = f"room{room}_nav_door_up"
        points.append((top, (0.0, centre_y + half_height - DOORWAY_INSET), room + 1))
        links += [(grid[(len(GRID_ROWS) - 1, c)], top) for c in middle]
    if room > 0:
        bottom = f"room{room}_nav_door_down"
        points.append((bottom, (0.0, centre_y - half_height + DOORWAY_INSET), room - 1))
        links += [(grid[(0, c)], bottom) for c in middle]
        links.append((f"room{room - 1}_nav_door_up", bottom))
    return points, links


def scene_objects(room_count, room_height):
    """The point container and the navigation controller of the game scene."""
    neighbours, rooms = {}, []
    all_points = []
    for room in range(room_count):
        points, links = _room_points(room, room * room_height, room_height / 2, room_count)
        rooms.append((room, points))
        all_points += points
        for a, b in links:
            _link(neighbours, a, b)
    number = {point_id: index for index, (point_id, _, _) in enumerate(all_points)}
    containers = []
    for room, points in rooms:
        children = []
        for point_id, (x, y), doorway_to in points:
            children.append({"id": point_id, "name": POINT_NAME, "position": _vec(x, y), "components": [
                {"type": "NavigationPointView", "fields": {
                    "_roomType": room,
                    "_isDoorWayPoint": doorway_to is not None,
                    "_connectiongRoomType": doorway_to if doorway_to is not None else -1,
                    "_neighbourList": neighbours.get(point_id, []),
                    "_id": number[point_id]}}]})
        containers.append({"name": f"Room{room} Navigation", "children": children})
    container = {"id": "navigation_points", "name": "Navigation Points", "children": containers}
    controller = {"name": "NavigationController", "components": [{"type": "NavigationController", "fields": {
        "_navigationPointList": [point_id for point_id, _, _ in all_points],
        "_searchRadius": SEARCH_RADIUS,
        "room4PathList": [], "room3SurfingPathList": [], "tinyTimPathList": [], "room6BossPathList": [],
        "_navigationPointName": POINT_NAME,
        "_kCircleRadius": CLEARANCE_RADIUS,
        "_unwalkableLayer": WALL_LAYER}}]}
    return [container, controller]
