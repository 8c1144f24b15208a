/*
 * Ties the laboratory's texts to the string keys under which the scene data supplies them.
 * Describe first takes over what the base class describes, then lists the members one by one;
 * there is no other logic, so a new text needs both a member in the class and an entry here.
 */
#include "story/06_forensic/text_data_forensic.h"

namespace story::forensic {

void TextData_Forensic::Describe(Type<TextData_Forensic>& type) {
  using Self = TextData_Forensic;
  type.Base<LocationTextsData>();
  type.Required("backpack_floppy_dd", &Self::backpack_floppy_dd);
  type.Required("backpack_key_dd", &Self::backpack_key_dd);
  type.Required("backpack_coin_dd", &Self::backpack_coin_dd);
  type.Required("backpack_a73_dd", &Self::backpack_a73_dd);
  type.Required("sheriff_zooms_in_worker_of_the_month_label_dd", &Self::sheriff_zooms_in_worker_of_the_month_label_dd);
  type.Required("sheriff_zooms_in_vending_machine_dd", &Self::sheriff_zooms_in_vending_machine_dd);
  // The scene finds a text by this string, so its spelling has to match the scene data letter for
  // letter, whatever the member is called.
  type.Required("sheriff_zooms_in_tube_delivey_machine_dd", &Self::sheriff_zooms_in_tube_delivey_machine_dd);
  type.Required("sheriff_zooms_in_safe_dd", &Self::sheriff_zooms_in_safe_dd);
  type.Required("sheriff_zooms_in_computer_dd", &Self::sheriff_zooms_in_computer_dd);
  type.Required("sheriff_zooms_in_miscorscope_dd", &Self::sheriff_zooms_in_miscorscope_dd);
  type.Required("sheriff_after_getting_results_of_analyze_dd", &Self::sheriff_after_getting_results_of_analyze_dd);
  type.Required("sheriff_after_no_match_found_on_fingerprint_dd",
                &Self::sheriff_after_no_match_found_on_fingerprint_dd);
  type.Required("sheriff_after_sending_email", &Self::sheriff_after_sending_email);
  type.Required("substance_send_email_content_text_dd", &Self::substance_send_email_content_text_dd);
}
REGISTER_COMPONENT(TextData_Forensic);

}  // namespace story::forensic
