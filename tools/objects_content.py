"""The world's interactive objects: the first room's installation device, the rooms' repairable
machines (the second room's is the power portal, with the ability-unlock rig round it), the pull
blocks with their floor switches, and the pooled progress bar and pop-up label. Where the machines
and blocks stand is world_map.py's.

make_world_content.py imports this module and calls it with one line for the scene (after the
furnace exists, whose interaction area this adds) and one for the files.
"""

import json

import world_map
from content_shapes import colour_of, sprite, v2, vec
from content_shapes import part as _part, sliced as _sliced, trigger as _trigger
from world_constants import ROOM_HEIGHT, TRIGGER_LAYER

OBJECT_POP_UP_TEXT_LABEL = 7

# Off the straight walk from the spawn point to the gate, so a new player turns to it on purpose.
DEVICE_POSITION = (-48.0, -40.0)
DEVICE_AREA = (9.0, 9.0)

# A pull moves a block only while the pull strength (the player level's base plus the pull
# upgrade) is at least the block's mass. A character in the fourth room, around level 6 with the
# first pull upgrade just bought, pulls about 2.6; the blocks are lighter than that, so the switch
# missions that follow the upgrade can be played at once.
BLOCK_MASS = 2.0


def _poof(object_id):
    return {"id": object_id, "name": "Poof", "components": [{"type": "ParticleSystem", "fields": {
        "Duration": 0.6, "Looping": False, "PlayOnAwake": False, "MaxParticles": 30,
        "StartLifetime": {"Min": 0.4, "Max": 0.7}, "StartSpeed": {"Min": 3.0, "Max": 6.0},
        "StartSize": {"Min": 1.0, "Max": 2.0}, "StartColor": colour_of("#E0F7FAD0"),
        "EndColor": colour_of("#B2EBF200"), "Bursts": [{"Time": 0.0, "Count": 14}], "ShapeRadius": 0.6,
        "SpreadAngle": 360.0, "Sprite": "Circle", "SortingLayer": "Effects"}}]}


# ---------------------------------------------------------------------------------------------
# The installation device

def _claw(prefix, name, position, connector_size):
    """A claw head with its cable: the cable is the claw's child at the claw's own place."""
    claw_id, connector_id = f"device_{prefix}_claw", f"device_{prefix}_connector"
    connector = _sliced(connector_id, "Connector", "#78909C", 11, (0.0, 0.0), connector_size)
    connector["children"] = [_part(f"device_{prefix}_grip", "Grip", "Triangle", "#FFCA28", 12, (0.0, -1.2),
                                   (1.4, 1.0))]
    return claw_id, connector_id, {"id": claw_id, "name": name, "position": vec(*position),
                                   "children": [connector]}


def installation_device():
    claws = {
        "top": ("Top Claw", (0.0, 12.0)),
        "left": ("Left Claw", (-9.0, 2.0)),
        "right": ("Right Claw", (9.0, 2.0)),
        "left_holder": ("Left Holding Claw", (-5.0, 9.0)),
        "right_holder": ("Right Holding Claw", (5.0, 9.0)),
    }
    fields, claw_objects = {}, []
    field_names = {"top": "_topCrawl", "left": "_leftCrawl", "right": "_rightCrawl",
                   "left_holder": "_leftHoplinCrawl", "right_holder": "_rightHoplinCrawl"}
    for prefix, (name, position) in claws.items():
        claw_id, connector_id, claw = _claw(prefix, name, position, (0.5, 2.5))
        claw_objects.append(claw)
        base = field_names[prefix]
        fields[base + "Transform"] = claw_id
        fields[base + "ConnectorTransform"] = connector_id
        fields[base + "ConnectorSpriteRenderer"] = connector_id
    parts = [
        _part("device_bucket", "Bucket", "RoundedSquare", "#FF8F00", 9, (0.0, 14.5), (2.8, 3.0)),
        _part("device_laser", "Laser", "Capsule", "#B0BEC5", 9, (-11.5, 2.0), (1.2, 3.2)),
        _part("device_transmitter", "Laser Transmitter", "Diamond", "#4FC3F7", 9, (11.5, 2.0), (1.8, 1.8)),
    ]
    frame = [
        _part("device_pad", "Pad", "RoundedSquare", "#37474F", -6, (0.0, 0.0), (18.0, 12.0)),
        _part("device_pad_glow", "Pad Light", "Ellipse", "#26C6DA", -5, (0.0, -1.0), (10.0, 4.0)),
        _part("device_mast_left", "Mast Left", "Square", "#546E7A", 4, (-12.5, 6.0), (1.2, 14.0)),
        _part("device_mast_right", "Mast Right", "Square", "#546E7A", 4, (12.5, 6.0), (1.2, 14.0)),
        _part("device_beam", "Top Beam", "Square", "#546E7A", 4, (0.0, 13.0), (26.2, 1.2)),
    ]
    gate_wings = [
        _part("device_gate_left", "Gate Left", "Square", "#90A4AE", 10, (-13.0, -6.5), (6.0, 1.4)),
        _part("device_gate_right", "Gate Right", "Square", "#90A4AE", 10, (13.0, -6.5), (6.0, 1.4)),
    ]
    arrow = _part("device_tutorial_text", "Tutorial Arrow", "Triangle", "#66BB6A", 12, (10.0, 22.0), (4.0, 4.0))
    fields.update({
        "_poofVFXParticleSystem": "device_poof",
        "_tutorialText": "device_tutorial_text",
        "_leftGateTransform": "device_gate_left", "_rightGateTransform": "device_gate_right",
        "_leftGateOpenXValue": -13.0, "_leftGateCloseXVlaue": -4.5,
        "_rightGateOpenXValue": 13.0, "_rightGateCloseXVlaue": 4.5,
        "_bucketSpriteRenderer": "device_bucket", "_laserSpriteRenderer": "device_laser",
        "_laserTransmitterSpriteRenderer": "device_transmitter",
        "_connectorInitialHeight": 2.5,
    })
    return {"id": "tutorial_device", "name": "Tutorial Entrance Device", "layer": TRIGGER_LAYER,
            "position": vec(*DEVICE_POSITION),
            "components": [_trigger(DEVICE_AREA), {"type": "TutorialEntranceDeviceView", "fields": fields}],
            "children": frame + parts + claw_objects + gate_wings + [arrow, _poof("device_poof")]}


# ---------------------------------------------------------------------------------------------
# The rooms' machines, the power portal, pull blocks and floor switches (placed by world_map.py)

MACHINE_COLOURS = {"PowerPortal": "#8D6E63", "Generator": "#78909C", "Pump": "#4DB6AC", "Crane": "#FFB74D",
                   "Beacon": "#BA68C8", "Core": "#E57373"}


def repairable_machine(spec):
    """A broken machine: the repair beam runs it, and running it counts for its room's "Repair"
    objective. The second room's machine is also the power portal."""
    object_id, room = spec["id"], spec["room"]
    portal = spec["tag"] == "PowerPortal"
    activate = [{"target": f"room{room}", "component": "RoomView", "method": "AddObjectiveCount",
                 "argument": "Repair"}]
    deactivate = []
    if portal:
        activate = [
            {"target": object_id, "component": "PowerPortalView", "method": "SetActivate", "argument": True},
            {"target": "power_portals", "component": "PowerPortalController", "method": "CheckMission"},
        ] + activate
        deactivate = [{"target": object_id, "component": "PowerPortalView", "method": "SetActivate",
                       "argument": False}]
    if spec is world_map.ROOM1_UNLOCK["machine"]:
        activate.append({"target": UNLOCK_RIG_ID, "component": "RepairAnimationController",
                         "method": "PlayAnimation"})
    fx_id = f"room{room}_portal_fx" if portal else f"{object_id}_fx"
    portal_fx = {"id": fx_id, "name": "Portal Sparks", "position": vec(0.0, 3.0), "components": [
        {"type": "ParticleSystem", "fields": {
            "Duration": 1.0, "Looping": True, "PlayOnAwake": False, "MaxParticles": 40, "EmissionRate": 24.0,
            "StartLifetime": {"Min": 0.3, "Max": 0.6}, "StartSpeed": {"Min": 2.0, "Max": 5.0},
            "StartSize": {"Min": 0.6, "Max": 1.2}, "StartColor": colour_of("#FFF176"),
            "EndColor": colour_of("#4FC3F700"), "ShapeRadius": 2.0, "SpreadAngle": 360.0, "Sprite": "Spark",
            "SortingLayer": "Effects"}}]}
    smoke = _part(f"{object_id}_smoke", "Smoke", "Circle", "#42424299", 7, (2.0, 7.0), (3.0, 3.0),
                  children=[_part(f"{object_id}_smoke2", "Puff", "Circle", "#42424277", 7, (0.4, 0.6), (0.7, 0.7))])
    components = [
        # The zapper's scan keeps only hits with a body: a static one makes the machine a
        # repair target without letting anything push it.
        {"type": "Rigidbody2D", "fields": {"BodyType": 2, "GravityScale": 0.0}},
        {"type": "BoxCollider2D", "fields": {"Size": v2(10.0, 8.0)}},
        {"type": "RepairObjectView", "fields": {
            "_repairObjectBodyTransform": f"{object_id}_body", "_repairObjectRootTransform": object_id,
            "_progressBarYposition": 9.0, "_smokeFXGameObject": f"{object_id}_smoke",
            "_repairTag": spec["tag"], "_repairObjectType": 0, "_requiredRepairUnit": spec["units"],
            "_hideBarOnActive": False, "_onActivateEvent": activate, "_onDeActivateEvent": deactivate,
            "_onlyRepairableOnMissions": spec["gated"],
            "_repairableMissionID": world_map.repair_mission_of(spec) if spec["gated"] else -1}},
        {"type": "SavableGameObjectView", "fields": {"_objectID": spec["save_id"]}}]
    if portal:
        components.append({"type": "PowerPortalView", "fields": {"_electricPortalParticleSystem": fx_id}})
    ring = "room1_machine_portal" if portal else f"{object_id}_ring"
    return {"id": object_id, "name": f"Repairable Machine ({spec['name']})", "position": vec(*spec["position"]),
            "components": components,
            "children": [
                _part(f"{object_id}_base", "Base", "RoundedSquare", "#5D4037", 3, (0.0, 0.0), (10.0, 8.0)),
                _part(f"{object_id}_body", "Body", "RoundedSquare", MACHINE_COLOURS.get(spec["tag"], "#8D6E63"), 4,
                      (0.0, 1.5), (7.0, 4.0)),
                _part(ring, "Portal Ring", "Circle", "#26C6DA", 5, (0.0, 3.0), (3.0, 3.0)),
                smoke, portal_fx]}


UNLOCK_RIG_ID = "room1_unlock_machine"
# The repair beam's look (ZapperBeamTypes.ZapperBeamType) for the rig's two decorative beams.
BEAM_REPAIR = 4
UNLOCK_BAR_WIDTH = 10.0


def _unlock_lamp(object_id, x, y):
    """A lamp on a mast top that only the rig switches: no trigger area of its own."""
    fields = {"_lightColor": colour_of("#FFF59D"), "_lightBlendDuration": 0.2, "_turnOffOverTime": False,
              "_lightBulbSpriteRenderer": f"{object_id}_bulb", "_lightSourceSpriteRenderer": f"{object_id}_glow"}
    return {"id": object_id, "name": "Lamp", "position": vec(x, y),
            "components": [{"type": "LightView", "fields": fields}],
            "children": [_part(f"{object_id}_bulb", "Bulb", "Circle", "#FFF59D", 6, (0.0, 0.0), (2.0, 2.0)),
                         _part(f"{object_id}_glow", "Glow", "Glow", "#FFF59D", 2, (0.0, 0.0), (12.0, 12.0))]}


def _rig_beam(object_id):
    return {"id": object_id, "name": "Beam", "components": [
        {"type": "LineRenderer", "fields": {
            "SortingLayer": "Effects", "SortingOrder": 20, "UseWorldSpace": True, "WidthMultiplier": 0.3,
            "StartColor": colour_of("#C8E6C9"), "EndColor": colour_of("#66BB6A"), "Additive": True}},
        {"type": "ZapperBeamView", "fields": {"_pointCount": 12, "_noiseScale": 3.0, "_noiseSpeed": 4.0}}]}


def _burst(object_id, x):
    return {"id": object_id, "name": "Burst Cloud", "position": vec(x, -1.0), "components": [
        {"type": "ParticleSystem", "fields": {
            "Duration": 0.8, "Looping": False, "PlayOnAwake": False, "MaxParticles": 30,
            "StartLifetime": {"Min": 0.5, "Max": 0.9}, "StartSpeed": {"Min": 2.0, "Max": 5.0},
            "StartSize": {"Min": 1.2, "Max": 2.4}, "StartColor": colour_of("#ECEFF1D0"),
            "EndColor": colour_of("#B0BEC500"), "Bursts": [{"Time": 0.0, "Count": 16}], "ShapeRadius": 1.0,
            "SpreadAngle": 360.0, "Sprite": "Circle", "SortingLayer": "Effects"}}]}


def unlock_rig(unlock):
    """The ability-unlock rig round a machine: two masts with lamps and two decorative beams between
    them, a bar under the machine that fills when the machine first runs, the burst clouds, and
    the two points the character is walked to. The machine's activation plays it."""
    spec = unlock["machine"]
    rig = UNLOCK_RIG_ID
    points = {"low_begin": (-7.0, 2.0), "low_end": (7.0, 2.0), "top_begin": (-7.0, 7.5), "top_end": (7.0, 7.5)}
    bar = sprite("Square", "#66BB6A", 6)
    bar["fields"].update({"DrawMode": 1, "Size": v2(0.0, 0.5)})
    children = [
        _part(f"{rig}_mast_left", "Mast Left", "Square", "#546E7A", 4, (-7.0, 3.5), (1.2, 10.0)),
        _part(f"{rig}_mast_right", "Mast Right", "Square", "#546E7A", 4, (7.0, 3.5), (1.2, 10.0)),
        _unlock_lamp(f"{rig}_lamp_left", -7.0, 9.5), _unlock_lamp(f"{rig}_lamp_right", 7.0, 9.5),
        _part(f"{rig}_bar_track", "Bar Track", "Square", "#263238", 5, (0.0, -5.5), (UNLOCK_BAR_WIDTH + 0.6, 1.1)),
        {"id": f"{rig}_bar", "name": "Bar", "position": vec(0.0, -5.5), "components": [bar]},
        _rig_beam(f"{rig}_low_beam"), _rig_beam(f"{rig}_top_beam"),
        _burst(f"{rig}_burst_left", -7.0), _burst(f"{rig}_burst_right", 7.0),
        {"id": f"{rig}_stand", "name": "Stand Point", "position": vec(*unlock["stand"])},
        {"id": f"{rig}_onward", "name": "Onward Point", "position": vec(*unlock["onward"])},
    ] + [{"id": f"{rig}_{name}", "name": name.replace("_", " ").title(), "position": vec(*at)}
         for name, at in points.items()]
    fields = {
        "_lightViewList": [f"{rig}_lamp_left", f"{rig}_lamp_right"],
        "_destinationTransform": f"{rig}_stand", "_destinationTransform2": f"{rig}_onward",
        "_lowZapper": f"{rig}_low_beam", "_topZapper": f"{rig}_top_beam",
        "_lowBeginTransform": f"{rig}_low_begin", "_lowEndTransform": f"{rig}_low_end",
        "_topBeginTransform": f"{rig}_top_begin", "_topEndTransform": f"{rig}_top_end",
        "_progressBarSpriteRenderer": f"{rig}_bar", "_fullProgressWidth": UNLOCK_BAR_WIDTH,
        "_burstCloudFxList": [f"{rig}_burst_left", f"{rig}_burst_right"],
        "_zapperBeamAppearanceType": BEAM_REPAIR, "_unlockUpgradeType": unlock["upgrade"]}
    return {"id": rig, "name": "Upgrade Unlock Machine", "position": vec(*spec["position"]),
            "components": [{"type": "RepairAnimationController", "fields": fields}], "children": children}


def power_portal_controller():
    portals = [m["id"] for m in world_map.MACHINES if m["tag"] == "PowerPortal"]
    return {"id": "power_portals", "name": "PowerPortalController", "components": [
        {"type": "PowerPortalController", "fields": {
            "PowerPortalList": portals, "_checkOnMission": False, "_missionID": -1,
            "OnActivatedEvent": []}}]}


def pull_block(spec):
    block_id = spec["id"]
    return {"id": block_id, "name": "Pull Block", "tag": "Block", "position": vec(*spec["position"]),
            "components": [
                {"type": "Rigidbody2D", "fields": {"BodyType": 0, "GravityScale": 0.0, "LinearDrag": 4.0,
                                                   "Mass": 20.0, "Constraints": 7}},
                {"type": "BoxCollider2D", "fields": {"Size": v2(7.0, 7.0)}},
                {"type": "PullObjectView", "fields": {
                    "_blockBodyTransform": f"{block_id}_body", "_blockRootTransform": block_id,
                    "_blockChargeTransform": f"{block_id}_body", "_initialPositionVector2": v2(*spec["position"]),
                    "_pullCurveType": {"keys": [{"time": 0.0, "value": 0.3}, {"time": 1.0, "value": 1.0}]},
                    "_mass": BLOCK_MASS, "_pullObjectTag": "Block", "_showPopUpInterval": 3.0}},
                {"type": "SavableGameObjectView", "fields": {"_objectID": spec["save_id"]}}],
            "children": [
                _part(f"{block_id}_shadow", "Shadow", "Shadow", "#00000066", 2, (0.0, -3.6), (8.0, 2.0)),
                _part(f"{block_id}_body", "Body", "RoundedSquare", "#795548", 3, (0.0, 0.0), (7.0, 7.0)),
                _part(f"{block_id}_band", "Band", "Square", "#FFB300", 4, (0.0, 0.0), (7.0, 1.2))]}


def floor_switch(spec):
    """The switch a block is pulled onto; a counting switch meets its room's "Switch" objective."""
    switch_id = spec["switch_id"]
    fill = sprite("Square", "#66BB6A", -3)
    fill["fields"].update({"DrawMode": 2, "Size": v2(9.0, 9.0)})
    complete = []
    if spec["counts"]:
        complete = [{"target": f"room{spec['room']}", "component": "RoomView", "method": "AddObjectiveCount",
                     "argument": "Switch"}]
    return {"id": switch_id, "name": "Floor Switch", "layer": TRIGGER_LAYER, "position": vec(*spec["switch"]),
            "components": [
                _trigger((9.0, 9.0)),
                {"type": "SwitchView", "fields": {
                    "_switchType": 1, "_activateConditionsType": 2, "_requiredNumberOfBlock": 1,
                    "_lockBlockOnSwitch": True, "_moveBlockToCenter": True,
                    "_onConditionsCompleteEvent": complete, "_onConditionsExpireEvent": [],
                    "_tileHorizontalSpriteRendererList": [f"{switch_id}_fill"],
                    "_tileVerticalSpriteRendererList": []}}],
            "children": [
                _part(f"{switch_id}_plate", "Plate", "RoundedSquare", "#455A64", -4, (0.0, 0.0), (11.0, 11.0)),
                {"id": f"{switch_id}_fill", "name": "Fill", "components": [fill]}]}


# ---------------------------------------------------------------------------------------------
# Pooled views

def _world_text(object_id, size, font_size, colour):
    return {"type": "Text", "fields": {"Text": "", "FontSize": font_size, "Alignment": 4,
                                       "Color": colour_of(colour), "Bold": True,
                                       "OutlineColor": colour_of("#0E141BE6"), "OutlineWidth": font_size * 0.08}}


def progress_bar_prefab():
    """A world-canvas bar: a track, the fill slider and the percentage above it."""
    def rect(size, position=(0.0, 0.0)):
        return {"type": "RectTransform", "fields": {"AnchoredPosition": v2(*position), "SizeDelta": v2(*size)}}
    return {"id": "bar", "name": "PooledRepairProgressBar", "active": False, "components": [
        rect((12.0, 4.0)),
        {"type": "RepairProgressBarView", "fields": {"_progressText": "bar_text", "_repairProgressSlider": "bar_slider",
                                                     "_repairingBarAnimator": None}}],
        "children": [
            {"id": "bar_track", "name": "Track", "components": [
                rect((12.0, 1.6), (0.0, -1.0)), {"type": "Image", "fields": {"Sprite": "Panel",
                                                                              "Color": colour_of("#263238")}}]},
            {"id": "bar_slider", "name": "Slider", "components": [
                rect((11.4, 1.0), (0.0, -1.0)),
                {"type": "Slider", "fields": {"MinValue": 0.0, "MaxValue": 1.0, "Value": 0.0,
                                              "FillRect": "bar_fill"}}],
             "children": [{"id": "bar_fill", "name": "Fill", "components": [
                 rect((11.4, 1.0)), {"type": "Image", "fields": {"Sprite": "Square", "Color": colour_of("#66BB6A")}}]}]},
            {"id": "bar_text", "name": "Text", "components": [rect((16.0, 2.4), (0.0, 1.2)),
                                                              _world_text("bar_text", (16.0, 2.4), 2.0, "#FFFFFF")]},
        ]}


def pop_up_label_prefab():
    def rect(size):
        return {"type": "RectTransform", "fields": {"SizeDelta": v2(*size)}}
    return {"id": "label", "name": "PooledPopUpTextLabel", "active": False, "components": [
        rect((14.0, 3.6)),
        {"type": "Image", "fields": {"Sprite": "Panel", "Color": colour_of("#FF0B00")}},
        {"type": "PopUpTextLabelView", "fields": {"_popText": "label_text", "_popUpbackgroundImage": "label",
                                                  "_delayTime": 0.0, "_showAnimationSeconds": 1.2}}],
        "children": [{"id": "label_text", "name": "Text", "components": [
            rect((14.0, 3.6)), _world_text("label_text", (14.0, 3.6), 2.4, "#FFFFFF")]}]}


# ---------------------------------------------------------------------------------------------
# World object areas

FURNACE_ID = "main_furnace_view"
FURNACE_AREA = (26.0, 22.0)
# The player stays in the area for many physics steps; one unload request per half second is plenty.
FURNACE_TRIGGER_SECONDS = 0.5
OBJECT_TYPE_FURNACE = 0


def _find(objects, object_id):
    for scene_object in objects:
        if scene_object.get("id") == object_id:
            return scene_object
        found = _find(scene_object.get("children", []), object_id)
        if found:
            return found
    return None


def add_furnace_area(furnace):
    """The furnace's interaction area: the player standing in it unloads the cargo into it."""
    furnace["layer"] = TRIGGER_LAYER
    furnace["components"] += [_trigger(FURNACE_AREA), {"type": "WorldObjectView", "fields": {
        "_worldObjectType": OBJECT_TYPE_FURNACE, "_playerCanInteract": True, "_playerBotCanInteract": False,
        "_requiredTutorialComplete": False, "_roomTutorialType": 0,
        "_triggerPerTime": True, "_triggerTime": FURNACE_TRIGGER_SECONDS,
        "onEnterArea": [{"target": FURNACE_ID, "component": "WorldObjectView", "method": "UnloadPlayerParts"}],
        "onExitArea": []}}]


def add_to_scene(objects):
    objects += [installation_device(), power_portal_controller()]
    objects += [repairable_machine(spec) for spec in world_map.MACHINES]
    # After the machines: a saved running machine raises its activation while it is restored at
    # start, before the rig's own start makes it available, so a reload replays nothing.
    objects.append(unlock_rig(world_map.ROOM1_UNLOCK))
    for spec in world_map.BLOCKS:
        objects += [pull_block(spec), floor_switch(spec)]
    furnace = _find(objects, FURNACE_ID)
    if furnace:
        add_furnace_area(furnace)


def _add_label_spawn_record(content):
    """The label's spawn cap, beside the other kinds' records."""
    path = content / "prefabs" / "world" / "ObjectAsset.json"
    asset = json.loads(path.read_text(encoding="utf-8"))
    records = asset["ObjectDictionary"]
    if not any(record["Key"] == OBJECT_POP_UP_TEXT_LABEL for record in records):
        records.append({"Key": OBJECT_POP_UP_TEXT_LABEL, "Value": {
            "ObjectType": OBJECT_POP_UP_TEXT_LABEL, "ObjectSpawnUI": 7, "TutorialPageList": [],
            "ObjectSpawnLevelType": 0, "DefaultObjectInfoData": {"MaxAmount": 6},
            "LevelObjectInfoDataDictionary": []}})
    path.write_text(json.dumps(asset, indent=2, ensure_ascii=False) + "\n", encoding="utf-8")


def write_all(write, content):
    write(content / "prefabs" / "PooledRepairProgressBar.json", progress_bar_prefab())
    write(content / "prefabs" / "PooledPopUpTextLabel.json", pop_up_label_prefab())
    _add_label_spawn_record(content)
