/*
 * Registers the entry class Tiny.Main, whose methods return a running count of calls, log a
 * greeting or throw a StateError, and logs one line when its globals are initialised.
 */
#include "platform/core/log.h"
#include "platform/script/code_module.h"

namespace {

const bool kHasRun = (Platform::Log::Info("tiny module runs"), true);
int starts = 0;

int Start() { return ++starts; }
void Greet(const std::string& name) { Platform::Log::Info("edition A greets {}", name); }
void Fail() { throw Platform::StateError("out of bait"); }

}  // namespace

void DescribeEntryClass(Platform::EntryClass& entry) {
    entry.name = "Tiny.Main";
    entry.Method("Start", &Start).Method("Greet", &Greet).Method("Fail", &Fail);
    entry.Method("Twice", &Start).Method("Twice", &Fail);
}
