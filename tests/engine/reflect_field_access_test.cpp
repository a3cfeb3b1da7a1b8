/*
 * Sets and reads single members of a struct by name, from text with SetFieldFromText and from JSON
 * with SetFieldFromJson, and checks both the returned flag and what the member holds afterwards. A
 * name reaches its member through the Fields template, which hands name and reference pairs to
 * whatever visitor it is given. The last two tests do the same through a Reflectable reference, so
 * the concrete type has to be reached from the base. Errors gather in a ReadContext owned by the
 * caller, which keeps earlier messages when it is passed to several calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/FieldAccess.h"
#include "engine/reflect/Reflectable.h"

namespace engine {
namespace {

class Room {
public:
    // A number is accepted when it is a declared value, not merely when it fits an int: "-1" sets
    // None, while "7" is refused.
    enum class Type : int { None = -1, Room0 = 0, Room1 = 1, Room2 = 2 };
    HOPLIN_NESTED_ENUM(Type, None, Room0, Room1, Room2)
};

// No list of names is declared for this one, so a number has nothing to be checked against: "12"
// is stored in Plain although only 0 has a name.
enum class Bare : int { A = 0 };

// The defaults are part of the expected results. Count, Tier and Rate start away from zero, so a
// member left alone can be told from one that was cleared.
struct Row {
    int Count = 10;
    std::uint8_t Tier = 1;
    std::int64_t Unix = 0;
    float Rate = 0.5f;
    double Exp = 0.0;
    bool Archived = false;
    Room::Type MissionRoom = Room::Type::None;
    Bare Plain = Bare::A;
    std::string Description = "none";
    Vector2 Offset;
    std::optional<int> Limit;
    // The order of these calls is the order FieldNames reports, so moving one breaks the list in
    // the first test.
    template <class V>
    void Fields(V& v) {
        v("Count", Count);
        v("Tier", Tier);
        v("Unix", Unix);
        v("Rate", Rate);
        v("Exp", Exp);
        v("Archived", Archived);
        v("MissionRoom", MissionRoom);
        v("Plain", Plain);
        v("Description", Description);
        v("Offset", Offset);
        v("Limit", Limit);
    }
};

TEST(ReflectFieldAccess, NamesAreListedInDeclarationOrder) {
    EXPECT_EQ(FieldNames<Row>(),
              (std::vector<std::string_view>{"Count", "Tier", "Unix", "Rate", "Exp", "Archived",
                                             "MissionRoom", "Plain", "Description", "Offset", "Limit"}));
    EXPECT_EQ(FieldNames<Vector3>(), (std::vector<std::string_view>{"x", "y", "z"}));
    EXPECT_TRUE(HasField<Row>("Rate"));
    EXPECT_FALSE(HasField<Row>("rate"));
}

TEST(ReflectFieldAccess, SetFieldFromTextParsesIntoTheFieldsType) {
    struct Case {
        const char* field;
        const char* text;
        bool parses;
        Json valueAfter;  // the field as JSON afterwards; the default when the text is refused
    };
    // Several rows sit just past a limit. 256 is one more than Tier can hold, and 1e39 is above
    // the largest float, about 3.4e38. 9007199254740993 is 2^53 + 1, which a double cannot hold,
    // so a detour through one would end in 992. Count ignores surrounding blanks, while
    // Description keeps them.
    const Case cases[] = {
        {"Count", "42", true, 42},
        {"Count", " -7\t", true, -7},
        {"Count", "4.5", false, 10},
        {"Count", "12abc", false, 10},
        {"Count", "", false, 10},
        {"Count", "99999999999", false, 10},
        {"Tier", "255", true, 255},
        {"Tier", "256", false, 1},
        {"Tier", "-1", false, 1},
        {"Unix", "9007199254740993", true, 9007199254740993},
        {"Rate", "1.25", true, 1.25},
        {"Rate", "-2e3", true, -2000.0},
        {"Rate", "1e39", false, 0.5},
        {"Rate", "nan", false, 0.5},
        {"Rate", "inf", false, 0.5},
        {"Rate", "1,5", false, 0.5},
        {"Exp", "0.1", true, 0.1},
        {"Archived", "true", true, true},
        {"Archived", "True", true, true},
        {"Archived", "1", true, true},
        {"Archived", "yes", false, false},
        {"Archived", "TRUE", false, false},
        {"Archived", "2", false, false},
        {"MissionRoom", "Room2", true, 2},
        {"MissionRoom", "1", true, 1},
        {"MissionRoom", "-1", true, -1},
        {"MissionRoom", "7", false, -1},
        {"MissionRoom", "room2", false, -1},
        {"Plain", "12", true, 12},
        {"Description", "  kept as is, even \"quotes\" ", true, "  kept as is, even \"quotes\" "},
        {"Description", "", true, ""},
        {"Offset", R"({"x": 1, "y": 2})", true, Json::parse(R"({"x": 1.0, "y": 2.0})")},
        {"Offset", R"({"x": "a"})", false, Json::parse(R"({"x": 0.0, "y": 0.0})")},
        {"Offset", "1, 2", false, Json::parse(R"({"x": 0.0, "y": 0.0})")},
        {"Limit", "3", true, 3},
        {"Limit", "null", true, nullptr},
        {"Missing", "1", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- '" + c.text + "'");
        Row row;

        EXPECT_EQ(SetFieldFromText(row, c.field, c.text), c.parses);

        // An unknown name gives no value, which is turned into null here, so Missing and an
        // emptied Limit compare alike; only the returned flag separates them.
        EXPECT_EQ(GetFieldJson(row, c.field).value_or(nullptr), c.valueAfter);
    }
}

TEST(ReflectFieldAccess, SetFieldFromJsonReportsWrongTypesAndUnknownNames) {
    Row row;
    ReadContext context;

    EXPECT_TRUE(SetFieldFromJson(row, "Description", Json("new"), &context));
    EXPECT_FALSE(SetFieldFromJson(row, "Count", Json("many"), &context));
    EXPECT_FALSE(SetFieldFromJson(row, "Nope", Json(1), &context));

    EXPECT_EQ(row.Description, "new");
    EXPECT_EQ(row.Count, 10);
    EXPECT_EQ(context.errors, (std::vector<std::string>{"Count: expected a whole number, found string",
                                                        "no field named \"Nope\""}));
    EXPECT_EQ(GetFieldJson(row, "Nope"), std::nullopt);
}

class Spinner : public Reflectable {
public:
    // Marker leaves this out, and the last test shows the effect: no fields are written and no
    // name is found.
    HOPLIN_REFLECT_VIRTUAL()

    float Speed = 90.0f;
    std::vector<int> Stops;
    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Stops", Stops);
    }
};

class Marker : public Reflectable {};

TEST(ReflectFieldAccess, ReflectableReachesTheConcreteFieldsThroughTheBase) {
    Spinner spinner;
    Reflectable& object = spinner;
    ReadContext context;

    // Speed is absent from this object and stays at 90 until the next call sets 45.5. The refused
    // "fast" then leaves 45.5 in place, which a float holds exactly, so the comparison below needs
    // no tolerance.
    object.ReadFieldsJson(Json::parse(R"({"Stops": [1, 2]})"), context);
    EXPECT_TRUE(object.SetFieldJson("Speed", Json(45.5), context));
    EXPECT_FALSE(object.SetFieldJson("Speed", Json("fast"), context));

    EXPECT_EQ(object.WriteFieldsJson(), Json::parse(R"({"Speed": 45.5, "Stops": [1, 2]})"));
    EXPECT_EQ(object.GetFieldJson("Stops"), Json::parse("[1, 2]"));
    EXPECT_EQ(context.errors.size(), 1u);
}

TEST(ReflectFieldAccess, ReflectableWithoutFieldsIsAnEmptyObject) {
    Marker marker;
    Reflectable& object = marker;
    ReadContext context;

    EXPECT_EQ(object.WriteFieldsJson(), Json::object());
    EXPECT_FALSE(object.SetFieldJson("Anything", Json(1), context));
    EXPECT_EQ(object.GetFieldJson("Anything"), std::nullopt);
}

}  // namespace
}  // namespace engine
