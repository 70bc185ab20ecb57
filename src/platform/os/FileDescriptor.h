/*
 * Closes a POSIX file descriptor when its owner goes out of scope; ownership can be moved but not
 * copied.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace novaprox {

/// Owns a file descriptor, or the -1 of a call that failed.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    // The parameter takes over the new descriptor; after the swap it holds the old one and closes
    // it on return.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileDescriptor() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

}  // namespace novaprox
