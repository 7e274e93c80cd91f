#pragma once
// The balance report of a run (--report): gathered from the hospital's own events (wallet changes,
// completed payments, zone openings, nurse hires, upgrades, cured animals' rewards) while attached,
// and written as JSON, so that the economy can be judged from one file. The money and cure series
// feed the chart (BalanceChart).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace Tarvel::Autoplay {

class BalanceReport {
public:
    struct Purchase {
        double time = 0;
        std::string kind;  // "zone", "table", "nurse", "upgrade" or the bought object's kind
        std::string name;  // the bought object's name
        int price = 0;
    };
    struct ZoneOpening {
        int zone = 0;
        double time = 0;
    };
    // The wallet and the cure count at a moment; at most one point per second of game time.
    struct Point {
        double time = 0;
        int money = 0;
        int cures = 0;
    };

    BalanceReport() = default;
    BalanceReport(const BalanceReport&) = delete;
    BalanceReport& operator=(const BalanceReport&) = delete;
    ~BalanceReport() { Detach(); }

    // Subscribes to the hospital's events; the report's clock is the game's scaled time.
    void Attach();
    void Detach();
    bool IsAttached() const { return attached; }

    // Closes the series at the end of the run.
    void Finish(double endTime);

    // The report as one JSON object.
    std::string ToJson() const;
    // False, with a log line, when the file cannot be written.
    bool Write(const std::string& path) const;

    const std::vector<Purchase>& Purchases() const { return purchases; }
    const std::vector<ZoneOpening>& ZoneOpenings() const { return zoneOpenings; }
    const std::vector<Point>& Series() const { return series; }
    int Cures() const { return cures; }
    long long MoneyEarned() const { return earned; }
    long long MoneySpent() const { return spent; }
    long long RewardsPaid() const { return rewards; }
    double Duration() const { return endTime; }
    // Cures in each whole minute of the run, in order.
    std::vector<int> CuresByMinute() const;
    double CuresPerMinute() const;

    // Handlers of the events, also the report's seams for tests of the aggregation.
    void OnMoneyChanged(double time, int amount, int difference);
    void OnPurchase(double time, std::string kind, std::string name, int price);
    void OnZoneOpened(double time, int zone);
    void OnCure(double time, int reward);

private:
    void Mark(double time);

    bool attached = false;
    std::uint64_t moneyToken = 0, paidToken = 0, zoneToken = 0, nurseToken = 0, upgradeToken = 0, cureToken = 0;
    std::vector<Purchase> purchases;
    std::vector<ZoneOpening> zoneOpenings;
    std::vector<Point> series;
    std::vector<double> cureTimes;
    int money = 0;
    bool moneyKnown = false;
    int startMoney = 0;
    int cures = 0;
    long long earned = 0;
    long long spent = 0;
    long long rewards = 0;
    double endTime = 0;
};

}  // namespace Tarvel::Autoplay
