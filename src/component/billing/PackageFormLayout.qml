import QtQuick
import ui
import component

BillingCard {
    id: layout

    required property PackageForm screen

    page: true
    heading: qsTrId("billing_heading_packages")
    glyph: Icons.videoLibrary
    message: screen.content.message
    progressIndicator: screen.content.progressIndicator
    buttonsShown: false

    PackageListBody {
        anchors.fill: parent
        content: layout.screen.content
    }
}
