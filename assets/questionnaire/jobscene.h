// A job picture as data: who works (the outfit), where (the setting and
// the things of the place), on what they stand or sit, doing what, with
// what tool in which hand. The drawing reads only this description (and
// the version: the woman for the girls' pictures, the man for the boys');
// the tests read it and the layout computed from it.
//
// Coordinates are logical pixels of the 305 x 217 frame, y downwards; the
// ground line (the floor's back edge, where whoever stands on the ground
// has the feet) is kGround. A picture of another size shows the same frame
// scaled to its width, anchored at the bottom: the smaller choice picture
// (169 x 137) shows a little more wall or sky above.
#pragma once

#include "assets/questionnaire/figure.h"

#include <QImage>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

namespace questionnaire {

inline constexpr double kFrameWidth = 305, kFrameHeight = 217, kGround = 184;

// The place of work, drawn behind everything.
enum class Setting {
    Field, Park, Barn, FlowerShop, VegetablePlot, Forest, BuildingSite, Rooftops, CraneSite, StoneWorkshop,
    BareRoom, Bathroom, BoilerRoom, Joinery, WeldingBay, FactoryHall, MachineShop, MetalShop, PlasticsHall,
    PrintShop, CabinetShop, JewellerShop, SewingRoom, PotteryStudio, ClockShop, LeatherShop, Garage, MotorcycleShop, BodyShop,
    BikeShop, ElectronicsLab, PaintBooth, Kitchen, Bakehouse, PastryLab, DiningRoom, Butchery, FishStall,
    Corridor, ShopFront, Laundry, Residence, DryCleaner, HospitalCorridor, HairSalon, Nursery, BeautySalon,
    LivingRoom, AmbulanceBay, ClothesShop, Motorway, Supermarket, Warehouse, HouseStreet, TownStreet
};

// What the worker's feet (seated: hips) rest on. Each but the ground is a
// thing of the place (a prop) that offers it.
enum class Support { Ground, Ladder, Scaffold, Roof, Seat, Cab };

// What the scene itself hides of the worker, in front of them.
enum class Hidden { Nothing, BelowWaist };

// A tool held by its grip; its working end is where the description puts
// it, and the grip follows from the tool's length and angle. `Controls`
// is no tool: the hand works a machine's control (a wheel, a lever, a
// button) or holds someone, at that point.
enum class Tool {
    None, Controls, Shears, Pitchfork, Bouquet, Lettuce, Chainsaw, Trowel, Brick, Hammer, Tile, Plan, Mallet,
    Chisel, Screwdriver, Wire, Spanner, Roller, Saw, Torch, Part, PrintedSheet, VarnishBrush, Tweezers, Fabric,
    RoofTile, Knife, Dolly, SolderingIron, SolderWire, SprayGun, Ladle, Peel, PipingBag, Plate, Cleaver, Fish, Mop,
    Squeegee, ChimneyRod, Linen, Iron, Scissors, Comb, Spoon, NailBrush, Tray, Garment, Item, Letter, Ruler
};

struct Held {
    Tool tool = Tool::None;
    rig::Side hand = rig::Right;
    QPointF end;        // the working end (Controls: the point the hand is on)
    double angle = 0;   // from the working end to the grip, degrees, 0 = right, 90 = up
    bool twoHands = false;  // the other hand on the tool too, further along it
};

// The things of the place, each drawn at its anchor (described with it).
enum class Prop {
    None,
    // Supports (their anchor is the top of what the worker rests on).
    Ladder, Scaffold, RoofBoard, RoofRidge, Stool, Chair, Tractor, TowerCrane, Lorry, Forklift, Bus, CheckoutSeat,
    // Works and machines.
    Hedge, Wheelbarrow, Cow, HayRack, FlowerBuckets, FlowerCounter, LettuceRows, Crate, TreeTrunk, LogPile,
    BrickWall, MortarTub, RoofTruss, TiledRoof, StoneBlock, StoneChips, Building, SiteWorker, Switchboard,
    Toolbox, Washbasin, HalfPaintedWall, PaintTray, TiledFloor, TileStack, Trestles, DoorFrames, Boiler,
    WeldingTable, ProductionLine, ControlDesk, Lathe, TankShell, InjectionPress, PartsBin, PrintingPress,
    PaperStack, ChestOfDrawers, VarnishTin, JewellerBench, RingBoard, SewingTable, Mannequin, PotteryWheel,
    PotShelf, LongcaseClock, ClockWall, LeatherBench, BagShelf, CarOnLift, DrainPan, DentedCar, Motorcycle,
    BikeStand, BikeWall, SolderingBench, Oscilloscope, HalfPaintedCar, Stove, PanRail, BreadOven, BreadRack,
    CakeBench, DiningTable, Customers, ButcherBlock, MeatRail, FishCounter, Scales, CleaningTrolley, WetFloorSign,
    ShopWindow, Bucket, Chimney, Washers, LaundryCart, TowelShelf, FlatsEntrance, WheelieBin, IroningBoard,
    ClothesRail, Patient, Handrail, SalonChair, Mirror, HighChair, Toys, ManicureTable, Client, Armchair,
    Ambulance, Stretcher, Shopper, GarmentRacks, Trailer, CheckoutLane, PalletRack, Letterbox, PostBike,
    BusStop, TeaTable
};

struct Placed {
    Prop prop = Prop::None;
    QPointF at;
    double size = 1;
};

struct JobScene {
    const char* key = "";
    const char* doing = "";       // the task, for the reader
    Setting setting = Setting::BareRoom;
    rig::Outfit wear;
    rig::Posture posture = rig::Posture::Standing;
    Support on = Support::Ground;
    double x = 90;                // the feet's (or the kneeling knee's) x on the support; seated: ignored
    int facing = 1;
    double lean = 0;
    Held tool;                    // in one hand (or both)
    Held other;                   // the other hand's tool, or Controls where it holds; None: it hangs
    Hidden hidden = Hidden::Nothing;
    Placed props[8];
};

// The 60 descriptions, in the order of the keys.
const QList<JobScene>& jobScenes();
const JobScene* jobScene(const QString& key);

// The picture's layout for a key, a version and a size, in the picture's
// pixels: the same numbers the painting uses.
struct JobLayout {
    double scale = 1;          // logical to picture pixels
    QRectF head;               // the worker's head with hair and hat
    QRectF figure;             // all of the worker that is drawn
    QRectF visible;            // what of it shows (the scene may hide the lower part)
    QPointF hands[2], feet[2], knees[2], hip;
    QPointF grip[2];           // where each hand was sent (a tool's grip or a control), if it was
    bool holds[2] = {false, false};
    QLineF support;            // the top of the support (seated: the seat)
    QLineF floor;              // seated: where the feet rest
};
JobLayout jobLayout(const QString& key, bool girl, QSize size);
JobLayout jobLayout(const JobScene& scene, bool girl, QSize size);

// The worker's head alone on a transparent picture of that size, where the
// job's picture draws it.
QImage jobWorkerHead(const QString& key, bool girl, QSize size);

// Logical frame to picture pixels for a picture size.
QTransform frameTransform(QSize size);

} // namespace questionnaire
