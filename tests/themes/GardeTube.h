#pragma once
// A FIFO watched while the code under test runs: whoever opens it for reading (and would wait on
// it for good) is let go at once, a writer opening and closing it so that the read sees its end;
// the watch tells whether that happened. No clock: the reader is let go as soon as it waits.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace vttest {

class GardeTube {
public:
    // Makes the FIFO `tube` and watches it.
    explicit GardeTube(std::filesystem::path tube) : tube_(std::move(tube))
    {
        cree_ = ::mkfifo(tube_.c_str(), 0644) == 0;
        veille_ = std::thread([this] {
            while (!fin_) {
                const int fd = ::open(tube_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    ouvert_ = true;
                    ::close(fd);
                } else {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            }
        });
    }
    ~GardeTube() { Arrete(); }
    GardeTube(const GardeTube&) = delete;
    GardeTube& operator=(const GardeTube&) = delete;

    bool Cree() const { return cree_; }
    // Stops the watch: true when something opened the FIFO for reading meanwhile.
    bool Arrete()
    {
        fin_ = true;
        if (veille_.joinable())
            veille_.join();
        return ouvert_;
    }

private:
    std::filesystem::path tube_;
    bool cree_ = false;
    std::atomic<bool> fin_{false};
    std::atomic<bool> ouvert_{false};
    std::thread veille_;
};

} // namespace vttest
