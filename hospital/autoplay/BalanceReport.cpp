/*
 * Records the economy of a play session and writes it out as JSON. Attach subscribes to the game's
 * events; its handlers stamp each event with the engine's time and pass it to the On... methods,
 * which update the totals and lists. Money changes and cures also go through Mark, which keeps the
 * series of points over time. Finish has to run before the results are read, because the rate and
 * the cures by minute are worked out from the end time it sets.
 */
#include "hospital/autoplay/BalanceReport.h"

#include <cmath>
#include <cstdio>
#include <algorithm>

#include "hospital/actors/upgrades/BaseUpgrade.h"
#include "hospital/actors/upgrades/UpgradesEventsHandler.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/MoneyTransferBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "platform/app/Trace.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace Tarvel::Autoplay {
namespace {

// The time handed to Finish must come from this same clock, or the rates and the last point will
// not fit the events.
double Now() { return static_cast<double>(engine::Time::time); }

// The bought object's kind, from the zone contract it answers to.
std::string KindOf(IPurchaseObject* object) {
    // The first match wins, so the order of the tests decides for an object that answers to
    // several contracts. A null object fails every cast and ends as "other".
    if (dynamic_cast<Zone*>(object)) return "zone";
    if (dynamic_cast<IZoneTableArea*>(object)) return "tableArea";
    if (dynamic_cast<IZoneTable*>(object)) return "table";
    return "other";
}

void AppendNumber(std::string& out, double v) {
    // JSON has no way to write NaN or infinity, so they become null.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[64];
    // Three decimals are plenty for seconds and rates, and keep the file readable.
    const int n = std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string_view text(buf, static_cast<std::size_t>(n));
    // Trims trailing zeros: "12.500" becomes "12.5" and "100.000" becomes "100". Stopping once the
    // dot is gone protects the zeros of the whole part.
    while (text.find('.') != std::string_view::npos && (text.back() == '0' || text.back() == '.')) {
        const bool dot = text.back() == '.';
        text.remove_suffix(1);
        if (dot) break;
    }
    out += text;
}

void AppendInt(std::string& out, long long v) { out += std::to_string(v); }

}  // namespace

// A second call does nothing, so no event is counted twice. The handlers hold `this`, so the
// report must stay alive and in place until Detach.
void BalanceReport::Attach() {
    if (attached) return;
    attached = true;
    moneyToken = CurrenciesController::OnCurrencyAmountChanged().Add(
        [this](Currency::Type type, int amount, int difference) {
            if (type == Currency::Type::Money) OnMoneyChanged(Now(), amount, difference);
        });
    // Name and price are copied at the moment of the event, so the report never needs the bought
    // object again.
    paidToken = MoneyTransferBehaviour::OnPurchasePaid().Add([this](IPurchaseObject* object) {
        engine::Transform* t = object ? object->Transform() : nullptr;
        const std::string name = t ? t->gameObject()->Name() : std::string("?");
        OnPurchase(Now(), KindOf(object), name, object ? object->PriceAmount() : 0);
    });
    zoneToken = Zone::OnZoneOpened().Add([this](Zone* zone) { OnZoneOpened(Now(), zone ? zone->ID() : -1); });
    nurseToken = Zone::OnNurseHired().Add([this](Zone* zone) {
        const std::string name = zone ? "nurse of zone " + std::to_string(zone->ID()) : "nurse";
        // Told after the count grew: the hired one is the last counted.
        int price = 0;
        if (zone) {
            const auto& list = zone->GetNurseZoneSettings().NurseSettingsList();
            // After the third hire the count is 3 and the price is read from index 2. A count
            // outside the list leaves the price at 0.
            const int hired = zone->GetNurseZoneSettings().OpenedNurses();
            if (hired >= 1 && hired <= static_cast<int>(list.size())) price = list[static_cast<std::size_t>(hired - 1)].price;
        }
        OnPurchase(Now(), "nurse", name, price);
    });
    upgradeToken = Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Add(
        [this](UpgradeType type, Upgrades::BaseUpgrade* upgrade) {
            // Told after the level grew: the stage bought is the current one (0 when an ad paid).
            const Upgrades::BaseUpgradeStage* stage = upgrade ? upgrade->CurrentStage() : nullptr;
            OnPurchase(Now(), "upgrade", std::string(Upgrades::EnumName(type)), stage ? stage->price : 0);
        });
    // The reward is only summed here; the wallet's own change arrives through the currency event.
    // That keeps the rewards apart from the money earned.
    cureToken = Zone::OnAnimalPaid().Add([this](Zone*, int reward) { OnCure(Now(), reward); });
}

// Stops the recording but keeps what was collected, so Finish and ToJson still work afterwards. A
// later Attach goes on adding to the same totals.
void BalanceReport::Detach() {
    if (!attached) return;
    attached = false;
    CurrenciesController::OnCurrencyAmountChanged().Remove(moneyToken);
    MoneyTransferBehaviour::OnPurchasePaid().Remove(paidToken);
    Zone::OnZoneOpened().Remove(zoneToken);
    Zone::OnNurseHired().Remove(nurseToken);
    Upgrades::UpgradesEventsHandler::Events().OnUpgraded.Remove(upgradeToken);
    Zone::OnAnimalPaid().Remove(cureToken);
}

// Points within one whole second are merged, which keeps the series short. After a point at 12.2,
// a change at 12.9 replaces its values but leaves its time at 12.2; one at 13.1 adds a new point.
// Callers update money and cures first, since the point copies them.
void BalanceReport::Mark(double time) {
    // The first point holds the starting values and is never overwritten.
    if (series.size() > 1 && std::floor(series.back().time) == std::floor(time)) {
        series.back() = {series.back().time, money, cures};
        return;
    }
    series.push_back({time, money, cures});
}

void BalanceReport::OnMoneyChanged(double time, int amount, int difference) {
    if (!moneyKnown) {
        moneyKnown = true;
        // The balance before the first change is worked back from it: an amount of 150 after a
        // difference of +50 means a start of 100. In an empty series that becomes the first point,
        // and Mark then adds the 150 after it.
        startMoney = amount - difference;
        if (series.empty()) series.push_back({time, startMoney, cures});
    }
    money = amount;
    if (difference > 0) earned += difference;
    // The difference is negative here, so subtracting it makes spent grow: -30 adds 30.
    if (difference < 0) spent -= difference;
    Mark(time);
}

// Leaves money and spent alone: the payment reaches them through OnMoneyChanged, and adding the
// price here would count it twice.
void BalanceReport::OnPurchase(double time, std::string kind, std::string name, int price) {
    purchases.push_back({time, std::move(kind), std::move(name), price});
}

void BalanceReport::OnZoneOpened(double time, int zone) { zoneOpenings.push_back({zone, time}); }

void BalanceReport::OnCure(double time, int reward) {
    ++cures;
    rewards += reward;
    cureTimes.push_back(time);
    Mark(time);
}

// Repeats the last values at the end time, so the chart's steps run on to the end of the session.
// No point is added when the last one is already at that time or later.
void BalanceReport::Finish(double time) {
    endTime = time;
    if (series.empty() || series.back().time < time) series.push_back({time, money, cures});
}

std::vector<int> BalanceReport::CuresByMinute() const {
    // Rounded up, so a begun minute gets its own entry: 150 s give three, the last covering only
    // 30 s.
    const auto minutes = static_cast<std::size_t>(std::ceil(std::max(endTime, 0.0) / 60.0));
    std::vector<int> out(minutes, 0);
    for (double t : cureTimes) {
        const auto m = static_cast<std::size_t>(std::max(t, 0.0) / 60.0);
        // With an end at 120 s there are two entries, and a cure at exactly 120 s would be index
        // 2; it goes to the last entry, so the sum still matches the number of cures.
        if (m < out.size()) ++out[m];
        else if (!out.empty()) ++out.back();
    }
    return out;
}

// 30 cures in 600 s give 3 per minute. An end time of zero gives 0 instead of a division by zero.
double BalanceReport::CuresPerMinute() const { return endTime > 0 ? cures / (endTime / 60.0) : 0.0; }

std::string BalanceReport::ToJson() const {
    std::string out = "{\n  \"duration\": ";
    AppendNumber(out, endTime);
    out += ",\n  \"moneyAtStart\": ";
    AppendInt(out, startMoney);
    out += ",\n  \"moneyAtEnd\": ";
    AppendInt(out, money);
    out += ",\n  \"moneyEarned\": ";
    AppendInt(out, earned);
    out += ",\n  \"moneySpent\": ";
    AppendInt(out, spent);
    out += ",\n  \"rewardsPaid\": ";
    AppendInt(out, rewards);
    out += ",\n  \"catsCured\": ";
    AppendInt(out, cures);
    out += ",\n  \"curesPerMinute\": ";
    AppendNumber(out, CuresPerMinute());
    out += ",\n  \"curesByMinute\": [";
    const std::vector<int> byMinute = CuresByMinute();
    for (std::size_t i = 0; i < byMinute.size(); ++i) {
        if (i) out += ", ";
        AppendInt(out, byMinute[i]);
    }
    out += "],\n  \"purchases\": [";
    for (std::size_t i = 0; i < purchases.size(); ++i) {
        const Purchase& p = purchases[i];
        // The separator goes before every entry but the first, as JSON allows no comma after the
        // last one.
        out += i ? ",\n    " : "\n    ";
        out += "{\"time\": ";
        AppendNumber(out, p.time);
        out += ", \"kind\": ";
        engine::Trace::AppendJsonString(out, p.kind);
        out += ", \"name\": ";
        engine::Trace::AppendJsonString(out, p.name);
        out += ", \"price\": ";
        AppendInt(out, p.price);
        out += "}";
    }
    out += purchases.empty() ? "],\n" : "\n  ],\n";
    out += "  \"zoneOpenings\": [";
    for (std::size_t i = 0; i < zoneOpenings.size(); ++i) {
        out += i ? ", " : "";
        out += "{\"zone\": ";
        AppendInt(out, zoneOpenings[i].zone);
        out += ", \"time\": ";
        AppendNumber(out, zoneOpenings[i].time);
        out += "}";
    }
    out += "],\n  \"series\": [";
    for (std::size_t i = 0; i < series.size(); ++i) {
        out += i ? ", " : "";
        // Each point is a bare array of time, money and cures; a reader depends on that order, as
        // there are no keys.
        out += "[";
        AppendNumber(out, series[i].time);
        out += ", ";
        AppendInt(out, series[i].money);
        out += ", ";
        AppendInt(out, series[i].cures);
        out += "]";
    }
    out += "]\n}\n";
    return out;
}

bool BalanceReport::Write(const std::string& path) const {
    // "w" empties an existing file; "e" keeps the descriptor from being passed on to programs the
    // process starts.
    std::FILE* f = std::fopen(path.c_str(), "we");
    if (!f) {
        engine::Log::Error("[Autoplay]: cannot write the report " + path);
        return false;
    }
    const std::string text = ToJson();
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // Closed even after a short write, so the handle is not leaked. The result counts too:
    // buffered text may only reach the disk here, so a full disk can show up first at the close.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        engine::Log::Error("[Autoplay]: cannot write the report " + path);
        return false;
    }
    return true;
}

}  // namespace Tarvel::Autoplay
