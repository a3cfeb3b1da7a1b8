"""The behaviour settings and graphs of the enemy brains the default world's packs use.

Writes content/data/EntityBehaviourData/NAME.json: {"Settings": {...}, "Graph": {"Nodes": [...]}},
nodes and edges by id. Every brain reacts to the enemy's interrupt ids; what differs is how it
roams and whether it chases and attacks.
"""

import json
from pathlib import Path

from world_constants import WALL_LAYER

WALL_MASK = 1 << WALL_LAYER  # walls ("Unwalkable")
LINEAR = {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                   {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}


def node(kind, guid, edges=None, **fields):
    entry = {"Kind": kind, "GUID": guid, "Name": guid}
    if fields:
        entry["Fields"] = fields
    if edges:
        entry["Edges"] = edges
    return entry


def interrupt(interrupt_id, target):
    return node("InterruptState", "on_" + interrupt_id, {"CommandReceived": target}, ID=interrupt_id)


def roaming_nodes(wander_seconds, idle_seconds):
    return [
        node("WanderState", "wander", {"StateDuration": "idle"}, _stateDurationRange={"x": wander_seconds[0], "y": wander_seconds[1]},
             OverrideByEnemyBehaviour=True, UseLimitPosition=True, LimitByWanderRange=True,
             DirectionControlType="Randomize", DirectionChangeDelayRange={"x": 1.0, "y": 3.0}),
        node("IdleState", "idle", {"StateDuration": "wander"}, _stateDurationRange={"x": idle_seconds[0], "y": idle_seconds[1]},
             _enableDecelerate=True, DecelerationDurationInSeconds=0.5),
    ]


def common_nodes(first):
    return [
        node("StartingState", "start", {"Default": first}),
        # The retreat's own legs decide when it is done; its duration edge is not timed.
        node("RetreatState", "retreat", {"StateDuration": first}, _overrideByEntityBehavour=True,
             OverrideByEnemyBehaviour=True, RetreatDirectionControl="OverideByEntityBehaviour",
             AvoidanceType="SimpleAvoidance", AvoidanceCheckDistance=12.0, AvoidanceLayerMask=WALL_MASK),
        node("FollowState", "reach_destination", {"WithinMinimumDistance": first}, _closerThreshold=5.0,
             OnArrivalType="Stop", MovementSpeedRange={"x": 0.0, "y": 20.0}, AvoidanceType="SimpleAvoidance",
             AvoidanceCheckDistance=12.0, AvoidanceLayerMask=WALL_MASK),
        node("WaitForCommandState", "path_following", {"CommandReceived": first}, ID="PathDone"),
        node("WaitForCommandState", "dead", {"CommandReceived": first}, ID="Revive"),
        node("IdleState", "deactivated"),
        interrupt("SetWander", first),
        interrupt("SetRetreat", "retreat"),
        interrupt("SetAvoidWalls", "retreat"),
        interrupt("SetReachingDestination", "reach_destination"),
        interrupt("SetLanding", first),
        interrupt("SetPathFindingMode", "path_following"),
        interrupt("SetDead", "dead"),
        interrupt("SetDeActivate", "deactivated"),
    ]


def attack_nodes(chase, back_to):
    """Chasing into reach, then one attack; the enemy reports the attack's end by interrupt."""
    if chase:
        attack = node("PerformActionState", "attack", {"ActionsFinished": "chase"}, _eventPerformanceMode="Single",
                      _actionName="StartAttack", _actionDuration=1.0)
    else:  # a turret keeps firing while it is in attack, then rests
        attack = node("PerformActionState", "attack", {"StateDuration": back_to},
                      _eventPerformanceMode="InfiniteRepeating", _actionName="StartAttack", _actionDuration=1.0,
                      _actionDelayRange={"x": 0.5, "y": 1.0}, _stateDurationRange={"x": 4.0, "y": 6.0})
    nodes = [
        attack,
        interrupt("AttackActionDone", "chase" if chase else back_to),
    ]
    if chase:
        nodes.append(node("FollowState", "chase", {"WithinMinimumDistance": "attack", "StateDuration": back_to},
                          _closerThreshold=12.0, _stateDurationRange={"x": 6.0, "y": 8.0},
                          FollowTargetType="Recalculate", FollowDistanceRange={"x": 0.0, "y": 4.0},
                          MovementSpeedRange={"x": 0.0, "y": 25.0}, AvoidanceType="SimpleAvoidance",
                          AvoidanceCheckDistance=12.0, AvoidanceLayerMask=WALL_MASK))
        nodes.append(interrupt("EnterAttackState", "chase"))
    else:
        nodes.append(interrupt("EnterAttackState", "attack"))
    return nodes


def settings(brain, spawn_action="ScaleUp", idle_action="Punch"):
    return {"EntityBehaviourBrainType": brain, "StructureType": "EntityBehaviour", "TargetPositionType": "Player",
            "MovementBehaviour": "EveryPhysicsStep", "UseRigidbody": True,
            "AccelerationCurve": LINEAR, "DecelerationCurve": LINEAR,
            "SpawnAction": spawn_action, "ScaleUpDuration": 0.3, "IdleAction": idle_action,
            "DespawnAction": "ScaleDown", "ScaleDownDuration": 0.3}


# name: (wander seconds, idle seconds, attacks, chases)
BRAINS = {
    "Normal": ((3.0, 6.0), (1.0, 2.0), False, False),
    "Dumbest": ((4.0, 8.0), (2.0, 4.0), False, False),
    "Patrol": ((6.0, 10.0), (0.5, 1.0), False, False),
    "Advance": ((2.0, 4.0), (0.5, 1.5), False, False),
    "Extreme": ((1.0, 3.0), (0.2, 0.6), False, False),
    "NormalChaseAttack": ((3.0, 6.0), (1.0, 2.0), True, True),
    "AtkAdvance": ((2.0, 4.0), (0.5, 1.5), True, True),
    "AtkGuard": ((3.0, 5.0), (1.0, 2.0), True, True),
    "AtkPath": ((3.0, 5.0), (1.0, 2.0), True, True),
    "AtkTurret": ((0.0, 0.0), (2.0, 3.0), True, False),
    # Brains the brain table names that no pack of the default world uses yet.
    "FollowPath": ((3.0, 6.0), (1.0, 2.0), False, False),
    "StaticTurret": ((0.0, 0.0), (2.0, 3.0), True, False),
    "Edge": ((3.0, 6.0), (1.0, 2.0), False, False),
    "PathRush": ((2.0, 4.0), (0.5, 1.0), True, True),
    "PathRetreat": ((3.0, 6.0), (1.0, 2.0), False, False),
}


def brain_file(name, wander, idle, attacks, chases):
    first = "wander" if wander[1] > 0 else "idle"
    nodes = common_nodes(first)
    if first == "wander":
        nodes += roaming_nodes(wander, idle)
    else:
        nodes.append(node("IdleState", "idle", _stateDurationRange={"x": idle[0], "y": idle[1]}))
    if attacks:
        nodes += attack_nodes(chases, first)
    return {"Settings": settings(name, idle_action="None" if name.endswith("Turret") else "Punch"), "Graph": {"Nodes": nodes}}


def write_all(content):
    folder = content / "data" / "EntityBehaviourData"
    folder.mkdir(parents=True, exist_ok=True)
    for name, spec in BRAINS.items():
        text = json.dumps(brain_file(name, *spec), indent=2, ensure_ascii=False) + "\n"
        (folder / f"{name}.json").write_text(text, encoding="utf-8")


if __name__ == "__main__":
    write_all(Path(__file__).resolve().parent.parent / "content")
