#pragma once
// ButtonKit's name for EditorKit's dictionary: one implementation serves both. The touch usage
// registry maps finger ids to the controllers that hold them with it.

#include "toolkit/editorkit/multi_value_dictionary.h"

namespace ButtonKit {

template <class TKey, class TValue>
using MultiValueDictionary = EditorKit::MultiValueDictionary<TKey, TValue>;

}  // namespace ButtonKit
