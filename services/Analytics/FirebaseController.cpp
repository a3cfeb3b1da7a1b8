// The analytics controller's start-up, consent, queues and generic loggers. The game events are
// in FirebaseGameEvents.cpp, the per-room records in FirebaseRoomRecords.cpp.
#include "services/Analytics/FirebaseController.h"

#include <exception>
#include <string>

#include "devtools/logging/Debug.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/util/Crypto.h"
#include "engine/util/MainThreadQueue.h"
#include "foundation/save/SaveGameController.h"
#include "platform/Services.h"
#include "services/Analytics/AnalyticsStatusField.h"
#include "services/RemoteConfigController.h"
#include "services/UIPrivacyController.h"

HOPLIN_REGISTER_COMPONENT(FirebaseController);

namespace {

// Events logged before the age gate is answered wait here; a player who never answers in a
// long session must not grow the queue without end.
constexpr std::size_t kMaxHeldEvents = 512;

}  // namespace

void FirebaseController::Awake() {
    // A component that loses the claim stops here, so it starts no second dependency check.
    if (!ClaimInstance(true))
        return;
    RegisterAnalyticsStatusField();
    StartReadinessCheck();
}

void FirebaseController::StartReadinessCheck() {
    // Without services ready_ stays false: parameterless events then wait in _eventQueue, while
    // events with parameters are dropped.
    if (!platform::Services::IsRunning()) {
        Debug::LogWarning("FirebaseController - no services running; analytics stays unready");
        return;
    }
    Debug::Log("Starting Firebase dependency check.");
    // The callback holds a Ref instead of a bare this, because the answer can arrive after the
    // controller is gone; Get() is tested on the main thread just before use.
    engine::Ref<FirebaseController> self(this);
    platform::Services::Get().analytics().CheckAndFixDependencies(
        [self](const platform::DependencyCheckResult& result) {
            // A worker thread: only the hand-off happens here.
            engine::MainThread::Post([self, result] {
                if (FirebaseController* alive = self.Get())
                    alive->OnDependencyCheck(result);
            });
        });
}

// Three answers leave ready_ false: a fault, a cancellation, and a status other than Available.
// The first and last are logged as errors, a cancellation passes silently, and none of them starts
// another check here.
void FirebaseController::OnDependencyCheck(const platform::DependencyCheckResult& result) {
    using Outcome = platform::DependencyCheckResult::Outcome;
    if (result.outcome == Outcome::Faulted) {
        Debug::LogError("Firebase dependency check task failed.");
        return;
    }
    if (result.outcome == Outcome::Cancelled)
        return;
    const char* status = platform::DependencyStatusName(result.status);
    Debug::Log(std::string("Firebase dependency check completed. Status: ") + status);
    if (result.status != platform::DependencyStatus::Available) {
        Debug::LogError(std::string("Could not resolve all Firebase dependencies: ") + status);
        return;
    }
    Debug::Log("Firebase Available");
    // Must come before AnalyticsSetup, which returns at once while ready_ is false.
    ready_ = true;
    AnalyticsSetup();
}

// Feeds a default-constructed result through the same handler as a real check, and posts it so
// that ready_ is written on the main thread whichever thread calls.
void FirebaseController::OnAnalyticsReady() {
    engine::Ref<FirebaseController> self(this);
    engine::MainThread::Post([self] {
        if (FirebaseController* alive = self.Get())
            alive->OnDependencyCheck(platform::DependencyCheckResult{});
    });
}

void FirebaseController::Update() {
    // Both gates are polled here, so nobody has to notify the controller when the age gate is
    // answered.
    if (!ready_ || !ConsentKnown())
        return;
    if (!userIdGiven_) {
        // Set before the permission test, so the decision is taken once: if the id is refused now,
        // later frames do not ask again.
        userIdGiven_ = true;
        if (MayUsePersistentId()) {
            AnalyticsSetUserID(AnalyticsGetOrGenerateUserID());
            RemoteConfigController::RequestSaveCloudIfPresent(RemoteConfigController::CloudSaveType::FirebaseID);
        }
    }
    // Comes after the user id, so events still held at this point reach the SDK once the id has
    // been handed over.
    DrainHeldEvents();
}

// A missing privacy controller counts as an unanswered gate, so events wait instead of being sent.
bool FirebaseController::ConsentKnown() {
    const UIPrivacyController* privacy = UIPrivacyController::Instance();
    return privacy && privacy->AgeRange() != UIPrivacyController::AgeRangeType::None;
}

// Every doubt means no: a missing controller, any age range but OlderThanThirteen, or
// CCPAComplianceEnabled set in the save data refuses the id.
bool FirebaseController::MayUsePersistentId() {
    const UIPrivacyController* privacy = UIPrivacyController::Instance();
    if (!privacy || privacy->AgeRange() != UIPrivacyController::AgeRangeType::OlderThanThirteen)
        return false;
    const SaveGameController* save = SaveGameController::Instance();
    return save && !save->SaveGameData().CCPAComplianceEnabled;
}

// An empty result means that a gate is closed or that there is no save controller; otherwise the
// id exists in the save data afterwards.
std::string FirebaseController::AnalyticsSetup() {
    if (!ready_)
        return {};
    // No id is made before the age gate allows one: Update makes it then.
    if (!UIPrivacyController::IdentifiersAllowed())
        return {};
    const std::string id = AnalyticsGetOrGenerateUserID();
    RemoteConfigController::RequestSaveCloudIfPresent(RemoteConfigController::CloudSaveType::FirebaseID);
    // The SDK gets the id once the age gate allows it (Update).
    return id;
}

std::string FirebaseController::AnalyticsGetOrGenerateUserID() {
    SaveGameController* save = SaveGameController::Instance();
    if (save == nullptr) {
        Debug::LogWarning("FirebaseController - no save controller to take the user id from");
        return {};
    }
    // A reference into the save data, so the assignment below stores the new id there. SaveGame
    // has to follow it to write that id; later calls find the text filled and return the same id.
    std::string& userId = save->SaveGameData().UserID;
    if (userId.empty()) {
        userId = engine::RandomHexId128();
        save->SaveGame(false);
    }
    return userId;
}

void FirebaseController::AnalyticsSetUserID(const std::string& id) {
    if (!ready_)
        return;
    // Stored before the SDK call, so UserID() returns the new id even if that call throws.
    _userId = id;
    try {
        platform::Services::Get().analytics().SetUserId(id);
    } catch (const std::exception& failure) {
        Debug::LogWarning(std::string("Firebase Analytics could not set the user id: ") + failure.what());
    }
}

void FirebaseController::AnalyticsSetUserProperty(const std::string& name, const std::string& value) {
    // A property set before the SDK is ready is dropped, not queued; the caller has to set it
    // again.
    if (!ready_)
        return;
    try {
        platform::Services::Get().analytics().SetUserProperty(name, value);
    } catch (const std::exception& failure) {
        Debug::LogWarning(std::string("Firebase Analytics could not set a user property: ") + failure.what());
    }
}

void FirebaseController::AnalyticsLogEvent(const std::string& name) {
    // Being unready queues the name here, whereas the overload with a parameter list drops its
    // event in that state.
    if (!ready_ || !ConsentKnown()) {
        _eventQueue.push_back(name);
        return;
    }
    while (!_eventQueue.empty()) {
        // The name is moved out before pop_front destroys the element it lived in. Older names
        // leave before the new one, which keeps the order among parameterless events.
        const std::string queued = std::move(_eventQueue.front());
        _eventQueue.pop_front();
        SendParameterless(queued);
    }
    SendParameterless(name);
}

void FirebaseController::AnalyticsLogEvent(const std::string& name, const std::string& parameterName,
                                           AnalyticsValue value) {
    AnalyticsLogEvent(name, AnalyticsEventParameters{{parameterName, std::move(value)}});
}

void FirebaseController::AnalyticsLogEvent(const std::string& name,
                                           const AnalyticsEventParameters& parameters) {
    // Only the wait for consent holds an event with parameters; before readiness, or with an empty
    // name, it is discarded.
    if (!ready_ || name.empty())
        return;
    if (!ConsentKnown()) {
        // At 512 held events the oldest makes room: the 513th pushes out the first, so the latest
        // ones survive.
        if (heldEvents_.size() == kMaxHeldEvents)
            heldEvents_.pop_front();
        heldEvents_.push_back({name, parameters, false});
        return;
    }
    // Anything still held is older than this event and must leave first.
    DrainHeldEvents();
    SendEvent(name, parameters);
}

void FirebaseController::DrainHeldEvents() {
    while (!heldEvents_.empty()) {
        // Taken out of the deque before the pop, because SendEvent needs the name and parameters
        // after the element is destroyed.
        const HeldEvent held = std::move(heldEvents_.front());
        heldEvents_.pop_front();
        SendEvent(held.name, held.parameters);
    }
}

void FirebaseController::SendParameterless(const std::string& name) {
    if (_enableDebug)
        Debug::Log("[Firebase] Log Event: " + name);
    SendToSdk(name, {});
}

void FirebaseController::SendEvent(const std::string& name, const AnalyticsEventParameters& parameters) {
    // The SDK's limits are applied at sending, so held events keep their full values until then,
    // and the debug log shows the shortened form that is really passed on.
    PreparedAnalyticsEvent event = PrepareAnalyticsEvent(name, parameters);
    if (_enableDebug)
        Debug::Log("[Analytics] LogEvent: " + event.name + "\nParameters (" +
                   std::to_string(event.parameters.size()) + "):\n" +
                   DescribeAnalyticsParameters(event.parameters));
    SendToSdk(event.name, event.parameters);
}

// Both send paths end here. An event whose call throws a std::exception is logged and lost; it is
// not put back into a queue, and the caller carries on.
void FirebaseController::SendToSdk(const std::string& name,
                                   const std::vector<platform::AnalyticsParameter>& parameters) {
    try {
        platform::Services::Get().analytics().LogEvent(name, parameters);
    } catch (const std::exception& failure) {
        Debug::LogWarning("Firebase Analytics log failed for event '" + name + "': " + failure.what());
    }
}
