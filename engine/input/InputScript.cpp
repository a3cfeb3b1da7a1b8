/*
 * Turns JSON-lines text into scripted input events and hands them to Input. Load reads the file,
 * Parse splits the text and has each line parsed as JSON, and ReadLine checks the fields and
 * builds the event. When a line fails, ReadLine gives back a reason in place of an event, and
 * Parse logs it. Events come out in text order, whatever their frames; sorting by frame is left to
 * the receiver.
 */
#include "engine/input/InputScript.h"

#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/JsonText.h"
#include "engine/util/Files.h"
#include "engine/util/Log.h"

namespace engine {
namespace {

// Inclusive: 1000 is accepted, 1001 refused.
constexpr std::int64_t kMaxPointerId = 1000;

std::optional<InputEventKind> PhaseKind(const std::string& phase) {
    if (phase == "down")
        return InputEventKind::PointerDown;
    if (phase == "move")
        return InputEventKind::PointerMove;
    if (phase == "up")
        return InputEventKind::PointerUp;
    return std::nullopt;
}

// The event of one line, or the reason it has none.
std::optional<ScriptedInputEvent> ReadLine(const Json& line, std::string& problem) {
    if (!line.is_object()) {
        problem = "not a JSON object";
        return std::nullopt;
    }
    const auto frame = line.find("frame");
    if (frame == line.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 0) {
        problem = "\"frame\" must be a whole number of 0 or more";
        return std::nullopt;
    }
    ScriptedInputEvent scripted;
    scripted.frame = frame->get<std::int64_t>();
    // A key line is finished here: phase, pointer and position are not looked at, even when
    // present.
    if (const auto key = line.find("key"); key != line.end()) {
        if (*key != "back") {
            problem = "the only key is \"back\"";
            return std::nullopt;
        }
        scripted.event.kind = InputEventKind::Back;
        return scripted;
    }
    const auto phase = line.find("phase");
    // A missing phase, one that is not a string and an unknown word all end up as no kind, with
    // the same message.
    const std::optional<InputEventKind> kind =
        phase != line.end() && phase->is_string() ? PhaseKind(phase->get<std::string>()) : std::nullopt;
    if (!kind) {
        problem = "\"phase\" must be \"down\", \"move\" or \"up\" (or give \"key\")";
        return std::nullopt;
    }
    const auto x = line.find("x");
    const auto y = line.find("y");
    if (x == line.end() || y == line.end() || !x->is_number() || !y->is_number()) {
        problem = "\"x\" and \"y\" must be numbers";
        return std::nullopt;
    }
    const auto pointer = line.find("pointer");
    // The range is tested on the 64-bit value, before the cast to int below could change it.
    if (pointer != line.end() && (!pointer->is_number_integer() || pointer->get<std::int64_t>() < 0 ||
                                  pointer->get<std::int64_t>() > kMaxPointerId)) {
        problem = "\"pointer\" must be a whole number from 0 to " + std::to_string(kMaxPointerId);
        return std::nullopt;
    }
    scripted.event.kind = *kind;
    scripted.event.pointer = pointer == line.end() ? 0 : static_cast<int>(pointer->get<std::int64_t>());
    scripted.event.position = {x->get<float>(), y->get<float>()};
    return scripted;
}

}  // namespace

std::vector<ScriptedInputEvent> InputScript::Parse(std::string_view text) {
    std::vector<ScriptedInputEvent> events;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // On a last line without a newline, end is npos: substr takes the rest, and the emptied
        // text ends the loop.
        const std::string_view lineText = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before the blank-line test, so the numbers in warnings match the lines of the
        // text.
        ++lineNumber;
        if (lineText.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        std::string error;
        const std::optional<Json> json = ParseJsonText(lineText, &error);
        std::string problem = json ? std::string() : "not JSON: " + error;
        std::optional<ScriptedInputEvent> event = json ? ReadLine(*json, problem) : std::nullopt;
        if (!event) {
            Log::Warning("Input script line " + std::to_string(lineNumber) + " skipped: " + problem);
            continue;
        }
        events.push_back(*event);
    }
    return events;
}

bool InputScript::Load(const std::filesystem::path& file) {
    std::string text;
    if (!ReadTextFile(file, text)) {
        Log::Error("Cannot read the input script " + file.string());
        return false;
    }
    // Replaces the current script even when no line was usable; a file that cannot be read leaves
    // it in place.
    Input::SetScript(Parse(text));
    return true;
}

}  // namespace engine
