#include "tools/content/detail/ForkPool.h"

#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace Halvex::ContentTool::detail {

namespace {

void WriteAll(int fd, const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the parent is gone: nobody is left to tell
        at += static_cast<size_t>(n);
    }
}

struct Worker {
    pid_t Pid = -1;
    int Fd = -1;
    std::string Pending;  // bytes read but not yet a whole line
};

}  // namespace

size_t ForkPool::DefaultWorkers() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// Contract: every index in [0, count) ends in exactly one call of `done` or `lost`. A worker
// answers "<index> <answer>\n" per job; the parent reads all pipes until every worker has closed
// its end, then reaps the workers and reports the indices of any that died before answering.
void ForkPool::Run(size_t count, size_t workers, const Job& job, const Done& done, const Lost& lost) {
    workers = std::min(workers, count);
    if (workers <= 1) {
        for (size_t i = 0; i < count; ++i) done(i, job(i));
        return;
    }
    // Buffered output would be written twice, once by each process.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);

    std::vector<Worker> pool(workers);
    for (size_t w = 0; w < workers; ++w) {
        int fds[2];
        if (::pipe(fds) != 0)
            throw std::runtime_error(fmt::format("cannot open a pipe: {}", std::strerror(errno)));
        const pid_t pid = ::fork();
        if (pid < 0)
            throw std::runtime_error(fmt::format("cannot start a worker process: {}", std::strerror(errno)));
        if (pid == 0) {
            ::close(fds[0]);
            for (const Worker& other : pool)
                if (other.Fd >= 0) ::close(other.Fd);
            for (size_t i = w; i < count; i += workers) {
                std::string answer;
                try {
                    answer = job(i);
                } catch (const std::exception& e) {
                    answer = e.what();
                }
                WriteAll(fds[1], fmt::format("{} {}\n", i, answer));
            }
            ::close(fds[1]);
            ::_exit(0);  // no exit handlers: they belong to the parent
        }
        ::close(fds[1]);
        pool[w] = {pid, fds[0], {}};
    }

    std::vector<bool> answered(count, false);
    size_t open = workers;
    std::vector<pollfd> polls(workers);
    char buffer[4096];
    while (open > 0) {
        for (size_t w = 0; w < workers; ++w) polls[w] = {pool[w].Fd, POLLIN, 0};
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error(fmt::format("cannot wait for the workers: {}", std::strerror(errno)));
        }
        for (size_t w = 0; w < workers; ++w) {
            if (pool[w].Fd < 0 || !(polls[w].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = ::read(pool[w].Fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                ::close(pool[w].Fd);
                pool[w].Fd = -1;
                open -= 1;
                continue;
            }
            pool[w].Pending.append(buffer, static_cast<size_t>(n));
            for (size_t nl; (nl = pool[w].Pending.find('\n')) != std::string::npos;) {
                const std::string line = pool[w].Pending.substr(0, nl);
                pool[w].Pending.erase(0, nl + 1);
                const size_t space = line.find(' ');
                const size_t index = std::stoul(line.substr(0, space));
                if (index >= count || answered[index]) continue;
                answered[index] = true;
                done(index, space == std::string::npos ? std::string() : line.substr(space + 1));
            }
        }
    }
    for (size_t w = 0; w < workers; ++w) {
        int status = 0;
        while (::waitpid(pool[w].Pid, &status, 0) < 0 && errno == EINTR) {
        }
        const std::string why = WIFSIGNALED(status)
                                    ? fmt::format("its worker died of signal {}", WTERMSIG(status))
                                    : fmt::format("its worker stopped with status {}", WEXITSTATUS(status));
        for (size_t i = w; i < count; i += workers)
            if (!answered[i]) lost(i, why);
    }
}

}  // namespace Halvex::ContentTool::detail
