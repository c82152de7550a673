#pragma once

namespace Korvane {

/// What a press on a buy button reports: `Failed` alone, or `Processing` before the payment and `Succeed` after it.
enum class PurchaseStatus { Failed, Processing, Succeed };

}  // namespace Korvane
