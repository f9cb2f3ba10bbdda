#pragma once

// Under the sanitizers every block comes from the host, and a run takes several times as long.
#ifdef __SANITIZE_ADDRESS__
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
