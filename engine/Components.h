// The names of the engine's components, for headers that only refer to their neighbours.
#pragma once

namespace brindlemark {

class CloseUpPanel;
class CodeLock;
class HintCard;
class HintDisplays;
class HintGate;
class HostLink;
class InventoryStrip;
class ItemDrag;
class ItemHint;
class ItemUses;
class LevelContainer;
class LevelFinish;
class LevelRecord;
class LevelRules;
class LevelSounds;
class MessagePopup;
class Objectives;
class PickUpFlight;
class PickUps;
class PlayClock;
class PlayMenu;
class PlayScreen;
class PressRouter;
class ProgressMeter;
class PuzzleTools;
class StockHandlers;
class StoryPopup;
class TapTrigger;
class TitlePages;
class Tutorial;
struct LevelTables;
struct PlayFlags;

}  // namespace brindlemark
