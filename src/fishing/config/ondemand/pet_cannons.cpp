/*
 * Reads the pets' cannon table into a map by cannon id and hands out its rows. LoadData turns a
 * row into a DataPetCannon with three local parsers, for vectors, for the idle range and for the
 * consumes. GetList then looks in the shared static map, so it needs a finished load.
 * StringToVector3 and ParseConsumes offer two of the parsers for plain text and touch no shared
 * state.
 */
#include "fishing/config/ondemand/pet_cannons.h"

#include <tuple>

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// A wrong count of pieces does not stop a load: "1,2" logs an error and gives zero. A blank cell
// gets a message of its own.
Vec3 ExactVector(const Cell& cell) {
    const auto pieces = cell.Split(',');
    if (pieces.size() == 3) return Vector(pieces);
    Log::Error(IsBlank(cell.Text()) ? "StringToVector3  Input string is null or empty."
                                    : "Input string does not contain exactly 3 parts.");
    return {0, 0, 0};
}

/// Reads "1.5-3". Anything else is a range from 0 to 0.
std::pair<float, float> IdleRange(const Cell& cell) {
    const auto ends = cell.Split('-');
    // "5" has one end and gives 0 to 0 without a log. The error below is for two ends that are not
    // both numbers.
    if (ends.size() != 2) return {};
    const auto low = ends[0].Try<float>();
    const auto high = ends[1].Try<float>();
    if (low && high) return {*low, *high};
    Log::Error("内容不是数字");
    return {};
}

/// Reads "2001:10,2002:20".
std::vector<Config::CfgPetCannon::DataPetConsume> Consumes(const Cell& cell) {
    std::vector<Config::CfgPetCannon::DataPetConsume> consumes;
    for (const Cell& consume : cell.Split(',')) {
        const auto pair = consume.SplitAtLeast(':', 2);
        // The text has no place for consumeNum, which keeps its default: "2001:10" gives item
        // 2001, energy 10 and a count of 1.
        consumes.push_back({.itemId = pair[0], .getEnergy = pair[1]});
    }
    return consumes;
}

}  // namespace

// The range and the consumes are made after every other cell is read: a bad cell fails the load before the range
// logs its error, and a bad consume fails it after the vectors have logged theirs.
void Config::CfgPetCannon::LoadData() {
    Load("ct_shenwei_cannon", Emptying::AfterRead, Map(_dataPetCannon, "cannon_id"), [](const Row& row) {
        const auto seat = [&](int number) { return ExactVector(row[fmt::format("IdleEulerSeat{0}", number)]); };
        // Filled by statements because the order counts: designated initializers run in the order
        // of the fields and would parse the idle range and the consumes before skill2cd.
        DataPetCannon cannon;
        cannon.cannon_id = row["cannon_id"].As<int32_t>();
        cannon.attack_frame = row["attack_frame"].Text();
        cannon.buffer_frame = row["buffer_frame"].Text();
        cannon.bullet_frame = row["bullet_frame"].Text();
        cannon.audioType = row["audioType"].As<int32_t>();
        cannon.isRotateNet = row["isRotateNet"].As<int32_t>();
        cannon.normalFireMode = row["normalFireMode"].As<int32_t>();
        // Only fetches the cell; the parsing, which can log, waits until the vectors are done.
        const Cell idleRange = row["idleShowRandomTime"];
        cannon.skill2cd = row["skill2cd"].As<int32_t>();
        cannon.skill2MaxEnergy = row["skill2energyMax"].As<int32_t>();
        // The braces run from left to right, so seat 1 lands at index 0 and errors are logged in
        // seat order.
        cannon.IdleEulers = {seat(1), seat(2), seat(3), seat(4)};
        cannon.AttackEuler = ExactVector(row["AttackEuler"]);
        cannon.IdlePos = ExactVector(row["IdlePos"]);
        cannon.AttackScale = row["AttackScale"].As<float>();
        cannon.SymmetryType = row["SymmetryType"].As<int32_t>();
        std::tie(cannon.idleShowTimeLow, cannon.idleShowTimeHigh) = IdleRange(idleRange);
        cannon.dataPetConsumes = Consumes(row["skill2Consume"]);
        return cannon;
    });
}

// A caller gets a row or an exception, so it needs no test for null.
std::shared_ptr<Config::CfgPetCannon::DataPetCannon> Config::CfgPetCannon::GetList(int32_t cannonId) {
    return OrThrow(Lookup(_dataPetCannon, cannonId), "pet cannon", cannonId);
}

Vec3 Config::CfgPetCannon::StringToVector3(std::string_view str) { return ExactVector(Cell(str)); }

std::vector<Config::CfgPetCannon::DataPetConsume> Config::CfgPetCannon::ParseConsumes(std::string_view str) {
    return Consumes(Cell(str));
}

}  // namespace Fish
