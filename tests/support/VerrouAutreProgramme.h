#pragma once
// Another program holding the program folder's lock: a forked child that takes it as a running
// save does (flock on the folder) and keeps it until it is told to let go. The child runs only
// system calls, so it may be forked from a process with threads (a Qt test).
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace vttest {

class VerrouAutreProgramme {
public:
    // Returns once the child holds the lock of `programme` (Tenu() false when it could not).
    explicit VerrouAutreProgramme(const std::filesystem::path& programme)
    {
        int pret[2], fin[2];
        if (::pipe(pret) != 0)
            return;
        if (::pipe(fin) != 0) {
            ::close(pret[0]);
            ::close(pret[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(pret[0]);
            ::close(fin[1]);
            const int d = ::open(programme.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (d < 0 || ::flock(d, LOCK_EX) != 0)
                ::_exit(2);
            const char c = 'v';
            if (::write(pret[1], &c, 1) != 1)
                ::_exit(3);
            // Held until told, or until the test's end closes the pipe; a minute at most.
            struct pollfd p{fin[0], POLLIN, 0};
            ::poll(&p, 1, 60'000);
            ::_exit(0);
        }
        ::close(pret[1]);
        ::close(fin[0]);
        fin_ = fin[1];
        char c = 0;
        tenu_ = pid_ > 0 && ::read(pret[0], &c, 1) == 1;
        ::close(pret[0]);
    }
    ~VerrouAutreProgramme()
    {
        Libere();
        if (pid_ > 0) {
            int etat = 0;
            ::waitpid(pid_, &etat, 0);
        }
    }
    VerrouAutreProgramme(const VerrouAutreProgramme&) = delete;
    VerrouAutreProgramme& operator=(const VerrouAutreProgramme&) = delete;

    bool Tenu() const { return tenu_; }
    // Tells the child to let go (it exits, which releases the lock); returns at once.
    void Libere()
    {
        if (fin_ >= 0) {
            const char c = 'l';
            (void)!::write(fin_, &c, 1);
            ::close(fin_);
            fin_ = -1;
        }
    }

private:
    pid_t pid_ = -1;
    int fin_ = -1;
    bool tenu_ = false;
};

} // namespace vttest
