/*
 * Measures the time from forking a second copy of this program until its log reports the menu. The
 * child's standard error runs through a pipe, which the parent reads and searches. Once the line
 * appears or the pipe ends, the child is killed and reaped.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "bench/measures.h"

namespace Orvandel::Bench {

void PlayInRealTime(const std::string& dataFolder) {
    LaunchOptions options;
    options.application.dataFolder = dataFolder;
    options.application.window.isOffscreen = true;
    Engine::Application application(options.application);
    application.OpenWindow();
    application.OpenSound();
    StartGame(application.GetWorld(), options.game);
    application.Run();
}

double MeasureStartUp(const std::string& dataFolder) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Tools::PlayFailure("no pipe can be made");
    pid_t child = 0;
    std::string log;
    const double spent = MillisecondsOf([&] {
        child = fork();
        if (child == 0) {
            dup2(ends[1], STDERR_FILENO);
            execl("/proc/self/exe", "bench", "--start", dataFolder.c_str(), nullptr);
            _exit(EXIT_FAILURE);
        }
        // If the parent kept this writing end open, read would wait forever on a child that died
        // early instead of returning 0.
        close(ends[1]);
        std::array<char, 1024> part{};
        // The whole log is searched, as one read may end in the middle of the line.
        while (log.find(MENU_READY) == std::string::npos) {
            const ssize_t size = read(ends[0], part.data(), part.size());
            if (size <= 0) break;
            log.append(part.data(), size);
        }
    });
    // After a failed fork the child is -1, and kill would then signal every process it may reach.
    if (child > 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    close(ends[0]);
    if (log.find(MENU_READY) == std::string::npos) throw Tools::PlayFailure("the game did not start:\n" + log);
    return spent;
}

}
