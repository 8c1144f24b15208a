#pragma once

#include "location/texts/location_texts_data.h"

namespace story::forensic {

using namespace location;

/// The words of the police laboratory. The code reads only the e-mail's body; the scene shows the rest by name.
class TextData_Forensic : public LocationTextsData {
 public:
  static void Describe(Type<TextData_Forensic>& type);

  LocationText backpack_floppy_dd;
  LocationText backpack_key_dd;
  LocationText backpack_coin_dd;
  LocationText backpack_a73_dd;
  LocationText sheriff_zooms_in_worker_of_the_month_label_dd;
  LocationText sheriff_zooms_in_vending_machine_dd;
  LocationText sheriff_zooms_in_tube_delivey_machine_dd;
  LocationText sheriff_zooms_in_safe_dd;
  LocationText sheriff_zooms_in_computer_dd;
  LocationText sheriff_zooms_in_miscorscope_dd;
  LocationText sheriff_after_getting_results_of_analyze_dd;
  LocationText sheriff_after_no_match_found_on_fingerprint_dd;
  LocationText sheriff_after_sending_email;
  /// Typed out by itself into the e-mail, one character at a time.
  LocationText substance_send_email_content_text_dd;
};

}  // namespace story::forensic
