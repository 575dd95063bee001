// When the later versions of a book come out.
#pragma once

namespace tavelo::service {

enum class Releases {
    AtOnce,
    /// A book has only its first version until somebody has downloaded that, which leaves an update to try.
    AfterFirstDownload,
};

} // namespace tavelo::service
