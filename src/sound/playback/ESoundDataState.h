#pragma once

namespace zarno::sound {

// Where a sound's data stands when it holds no data.
enum class ESoundDataState {
    NotPrepared = 0,
    // A background task is making it.
    BeingPrepared = 1,
    // No source data yet, or a conversion failed.
    Unavailable = 2,
};

} // namespace zarno::sound
