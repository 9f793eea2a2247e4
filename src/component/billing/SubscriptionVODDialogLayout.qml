import ui
import component

PaymentDialogBody {
    required property SubscriptionVODDialog screen

    dialog: screen
    heading: qsTrId("billing_heading_video")
    glyph: Icons.movie
    subheading: screen.contentLabel
}
