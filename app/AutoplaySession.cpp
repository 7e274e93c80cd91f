#include "app/AutoplaySession.h"

#include "app/SoakMonitor.h"
#include "hospital/autoplay/AutoplayBot.h"
#include "hospital/autoplay/BalanceChart.h"
#include "hospital/autoplay/BalanceReport.h"
#include "platform/backends/PngFile.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace app {

AutoplaySession::AutoplaySession() = default;

AutoplaySession::~AutoplaySession() {
    if (soak) engine::World::Current().RemoveSystem(soak.get());
}

bool AutoplaySession::Begin(const Options& o) {
    options = o;
    if (o.autoplay) engine::World::Current().Get<Tarvel::Autoplay::AutoplayBot>();
    if (!o.report.empty() || !o.reportChart.empty()) {
        report = std::make_unique<Tarvel::Autoplay::BalanceReport>();
        report->Attach();
    }
    if (!o.soakLog.empty()) {
        std::FILE* f = std::fopen(o.soakLog.c_str(), "we");
        if (!f) {
            std::fprintf(stderr, "Cannot create the soak log %s\n", o.soakLog.c_str());
            return false;
        }
        soak = std::make_unique<SoakMonitor>(f, o.soakInterval);
        engine::World::Current().AddSystem(soak.get());
    }
    return true;
}

bool AutoplaySession::End() {
    bool ok = true;
    if (soak) {
        soak->Finish();
        ok = soak->BadSaves() == 0;
    }
    if (report) {
        report->Detach();
        report->Finish(engine::Time::time);
        if (!options.report.empty()) ok = report->Write(options.report) && ok;
        if (!options.reportChart.empty()) {
            std::string error;
            if (!engine::WritePng(options.reportChart, Tarvel::Autoplay::BalanceChart::Draw(*report), error)) {
                engine::Log::Error("[Autoplay]: cannot write the chart: " + error);
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace app
