import QtQuick
import ui
import component

BillingCard {
    id: layout

    required property PackageDialog screen

    shown: screen.isOpen
    heading: qsTrId("billing_heading_packages")
    glyph: Icons.videoLibrary
    message: screen.content.message
    progressIndicator: screen.content.progressIndicator
    buttonsShown: false
    corner: IconButton {
        control: layout.screen.btnClose
        glyph: Icons.close
        backed: false
    }

    PackageListBody {
        anchors.fill: parent
        content: layout.screen.content
    }
}
