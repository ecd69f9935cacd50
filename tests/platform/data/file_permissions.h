#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

namespace tw::testing {

// Makes file permissions bind this thread while it lives, also for the superuser (as in
// CI): the capabilities that override them are taken out of the effective set and put
// back at the end (they stay permitted, so that is allowed). ok() is false when that
// cannot be done; the test then skips with reason().
class PermissionsApply {
  public:
    PermissionsApply() {
        if (::geteuid() != 0) {
            ok_ = true;  // permissions already apply
            return;
        }
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        }
        ok_ = ::syscall(SYS_capset, &header_, reduced) == 0;
        restore_ = ok_;
    }
    ~PermissionsApply() {
        if (restore_) ::syscall(SYS_capset, &header_, saved_);
    }
    PermissionsApply(const PermissionsApply&) = delete;
    PermissionsApply& operator=(const PermissionsApply&) = delete;

    bool ok() const { return ok_; }
    static std::string reason() {
        return "file permissions cannot be made to apply to the superuser here";
    }

  private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
    bool restore_ = false;
};

}  // namespace tw::testing
