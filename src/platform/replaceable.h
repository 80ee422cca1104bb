#pragma once

#include <memory>

// The one instance of a platform seam: the real implementation, made on first use, unless a
// test has installed a stand-in.
template <typename Seam, typename Real>
class Replaceable {
public:
    static Seam& instance() {
        if (!installed()) installed() = std::make_unique<Real>();
        return *installed();
    }
    static void setInstance(std::unique_ptr<Seam> seam) { installed() = std::move(seam); }

private:
    static std::unique_ptr<Seam>& installed() {
        static std::unique_ptr<Seam> seam;
        return seam;
    }
};
