/*
 * Puts sample text and a state on the controls that the header declares, so that disabled,
 * selected, checked, prompting and filled looks can be compared on one sheet.
 */
#include "gallery/LookSheet.h"

namespace gallery {

LookSheet::LookSheet()
{
    btnFilled()->label("Subscribe");
    btnTonal()->label("Later");
    btnLink()->label("Forgot password?");
    btnDisabled()->label("Pay");
    btnDisabled()->enabled(false);
    btnChat()->toggle(true);
    btnChat()->selected(true);
    txtPrompt()->prompt("E-mail");
    txtFilled()->text("viewer@example.com");
    txtComment()->prompt("Write a comment");
    txtSearch()->text("documentary");
    keyUp()->label("q");
    keyDisabled()->label("w");
    keyDisabled()->enabled(false);
    keySelected()->label("Shift");
    keySelected()->selected(true);
    chkRemember()->label("Remember me");
    chkRemember()->checked(true);
    // The tags are deliberate: a label that read them as markup would show the first word in
    // italics.
    lblLong()->text("<i>Markup</i> from a server stays plain text, and a very long title wraps over as many lines "
                    "as it needs and then ends with an ellipsis so that it never runs out of its panel.");
}

} // namespace gallery
