#include "platform/runtime/Log.h"

int main() {
    engine::Log::SetConsoleOutput(true);
    engine::Log::Info("Splashdown");
    return 0;
}
