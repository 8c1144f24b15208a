/*
 * Reads a scene's line into a cleared `EditorText`; `none` or a map written in place leaves
 * `FieldName` empty.
 */
#include "location/texts/editor_text.h"

namespace location {

void Read(Loader& loader, const Data& data, EditorText& value) {
  value = {};
  Read(loader, data, value.text);
  if (data.IsScalar() && value.IsAvailable()) value.FieldName = data.Text();
  if (loader.node) value.LocTextData = loader.node->GetInParents<LocationTextsData>();
}

}  // namespace location
