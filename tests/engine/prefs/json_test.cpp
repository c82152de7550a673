/*
 * Checks Json values and how JsonRecord turns structs into text and back. A struct names its
 * members in Members, and that one list serves both reading and writing, so its order is the order
 * in the text. Text that cannot be read gives an empty result and one warning.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/prefs/json_record.h"
#include "support/log_watch.h"

namespace Engine {
namespace {

enum class Status { Locked, Unlocked, Claimed };

struct Content {
    std::string Id;
    Status State = Status::Locked;

    void Members(JsonMembers& m) {
        m("Id", Id);
        m("State", State);
    }
};

struct Profile {
    int Level = 1;
    float Rate = 0;
    double Amount = 0;
    std::vector<bool> Bought;
    std::vector<Content> Slots;

    void Members(JsonMembers& m) {
        m("Level", Level);
        m("Rate", Rate);
        m("Amount", Amount);
        m("Bought", Bought);
        m("Slots", Slots);
    }
};

TEST(Json, WritesValuesInTheirShortestForm) {
    // Not-a-number and an empty optional become null, and a byte that is not UTF-8 becomes the
    // replacement character.
    const std::pair<Json, std::string> cases[] = {
        {0.1f, "0.1"},     {0.1 + 0.2, "0.30000000000000004"},
        {1e6, "1000000"},  {-0.0f, "0"},
        {1e27, "1e+27"},   {std::nan(""), "null"},
        {true, "true"},    {std::optional<int>(), "null"},
        {"\xff", "\"�\""}, {"a\"b\n", R"("a\"b\n")"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Text(), text);
    // Setting a key that exists changes it in place, and a new one goes to the end.
    EXPECT_EQ(Json::Object({{"z", 1}, {"a", 2}}).Set("z", 3).Set("m", Json::Array()).Text(), R"({"z":3,"a":2,"m":[]})");
}

TEST(JsonRecord, RoundTripsWithMembersInTheirListedOrder) {
    const std::string text =
        R"({"Level":3,"Rate":0.35,"Amount":1250,"Bought":[true,false],"Slots":[{"Id":"{\"A\":1}","State":2}]})";
    // Enums are stored by number, Claimed as 2, so reordering Status would change what stored text
    // means.
    EXPECT_EQ(JsonRecord::Write(Profile{3, 0.35f, 1250, {true, false}, {{R"({"A":1})", Status::Claimed}}}), text);
    EXPECT_EQ(JsonRecord::Write(JsonRecord::Read<Profile>(text).value()), text);
}

TEST(JsonRecord, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const Profile profile = JsonRecord::Read<Profile>(R"({"Amount":2.5,"Later":[1]})").value();
    EXPECT_EQ(profile.Level, 1);
    EXPECT_EQ(profile.Amount, 2.5);
}

TEST(JsonRecord, UnreadableTextIsLoggedAndReadsAsNothing) {
    // Some numbers are too big for int, float or double, and the 100,000 nested brackets must be
    // refused without running out of stack.
    const std::string cases[] = {
        "garbage",          R"({"Level":1)",       "[]",
        R"({"Level":"1"})", R"({"Level":1.5})",    R"({"Level":99999999999})",
        R"({"Rate":1e99})", R"({"Bought":[1]})",   R"({"Slots":[{"Id":7}]})",
        R"({"Slots":{}})",  R"({"Amount":1e999})", std::string(100'000, '[') + std::string(100'000, ']'),
    };
    for (const std::string& text : cases) {
        LogWatch log;
        EXPECT_FALSE(JsonRecord::Read<Profile>(text)) << text;
        EXPECT_EQ(log.TakeWarnings().size(), 1u) << text;
    }
}

}  // namespace
}  // namespace Engine
