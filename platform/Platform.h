// The one object through which the game reaches time, the display, sound, files and the network.
#pragma once

namespace brindlemark {

class Adverts;
class Analytics;
class Audio;
class Consent;
class Device;
class EventLoop;
class GameServices;
class Http;
class PackageLoader;
class PushNotifications;
class Stage;
class Storage;

struct Platform {
    EventLoop& loop;
    Stage& stage;
    Audio& audio;
    Storage& storage;  ///< the private storage folder
    Http& http;
    PackageLoader& packages;
    Device& device;

    // Null where the device does not offer the service.
    Adverts* adverts = nullptr;
    Consent* consent = nullptr;
    GameServices* gameServices = nullptr;
    Analytics* analytics = nullptr;
    PushNotifications* push = nullptr;
};

}  // namespace brindlemark
