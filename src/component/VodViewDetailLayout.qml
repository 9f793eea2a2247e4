pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import ui
import component

// A content's page: its poster and a dimmed still of it behind the page, the title, facts and play actions beside
// the poster, then the description, crew, genres, related items, photos and comments; or the photo gallery.
Item {
    id: layout

    required property VodViewDetail screen
    readonly property var shown: screen.content
    readonly property bool wide: width > 900
    // In a side panel the texts below the title take the whole width, and the poster only the heading's side.
    readonly property bool narrow: width < 640
    // Where even that leaves the title too little room beside the poster, the dim one behind the page stands in.
    readonly property bool stacked: narrow && width - 110 - 4 * Theme.spacingLarge < 12 * Theme.fontSize

    // The poster again, large and dim, behind the page.
    PosterImage {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.min(parent.height, parent.width * 0.6)
        address: layout.shown ? Pictures.sized(layout.shown.thumbnail, width / 2) : ""
        title: layout.shown ? layout.shown.title : ""
        opacity: 0.22
        radius: 0
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.04, 0.05, 0.07, 0.35) }
            GradientStop { position: 0.55; color: Theme.background }
        }
    }

    Flickable {
        id: page
        objectName: layout.screen.mainGroup.objectName
        visible: layout.screen.mainGroup.visible
        // Below the back button, which stays where it is while the page scrolls.
        anchors { fill: parent; topMargin: Theme.touchTarget + Theme.spacing }
        contentHeight: column.implicitHeight + 2 * Theme.spacingLarge
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column
            x: Theme.spacingLarge
            y: Theme.spacing
            width: page.width - 2 * Theme.spacingLarge
            spacing: Theme.spacingLarge

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.spacingLarge
                rowSpacing: Theme.spacing

                PosterImage {
                    objectName: "detailPoster"
                    visible: !layout.stacked
                    Layout.row: 0
                    Layout.column: 0
                    Layout.rowSpan: layout.narrow ? 1 : 3
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: layout.wide ? 240 : layout.narrow ? 110 : 150
                    Layout.preferredHeight: Layout.preferredWidth * 1.5
                    address: layout.shown ? Pictures.sized(layout.shown.thumbnail, Layout.preferredWidth) : ""
                    title: layout.shown ? layout.shown.title : ""
                }

                ColumnLayout {
                    Layout.row: 0
                    Layout.column: layout.stacked ? 0 : 1
                    Layout.columnSpan: layout.stacked ? 2 : 1
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing

                    Text {
                        objectName: "detailTitle"
                        Layout.fillWidth: true
                        text: layout.shown ? layout.shown.title : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: layout.narrow ? Theme.fontTitle : Theme.fontTitle * 1.3
                        font.weight: Font.Bold
                        color: Theme.text
                    }
                    // The facts wrap rather than run past a narrow page.
                    Flow {
                        Layout.fillWidth: true
                        spacing: Theme.spacing
                        // Its unwrapped width from apart: read from the text itself it would follow its own width.
                        TextMetrics { id: factsLength; font: facts.font; text: facts.text }
                        Text {
                            id: facts
                            objectName: "detailFacts"
                            width: Math.min(Math.ceil(factsLength.advanceWidth) + 1, parent.width)
                            wrapMode: Text.Wrap
                            text: layout.screen.facts
                            textFormat: Text.PlainText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSize
                            color: Theme.textSecondary
                        }
                        Row {
                            spacing: Theme.spacing
                            Icon { glyph: Icons.favorite; color: Theme.accent; font.pixelSize: Theme.fontLarge }
                            Text {
                                objectName: "likeCount"
                                anchors.verticalCenter: parent.verticalCenter
                                text: layout.shown ? layout.shown.like : ""
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSize
                                color: Theme.textSecondary
                            }
                        }
                        Row {
                            spacing: Theme.spacing
                            Icon { glyph: Icons.chat; color: Theme.textSecondary; font.pixelSize: Theme.fontLarge }
                            Text {
                                objectName: "commentCount"
                                anchors.verticalCenter: parent.verticalCenter
                                text: layout.shown ? layout.shown.comment : ""
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSize
                                color: Theme.textSecondary
                            }
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: Theme.spacing
                        TextButton { control: layout.screen.btnPlay; glyph: Icons.play }
                        IconButton { control: layout.screen.btnPlayPip; glyph: Icons.pictureInPicture }
                        TextButton { control: layout.screen.btnPlayTrailer; kind: "tonal"; glyph: Icons.movie }
                        IconButton { control: layout.screen.btnPlayTrailerPip; glyph: Icons.pictureInPicture }
                    }
                }

                // Under the heading beside the poster, or under both in a narrow page.
                ColumnLayout {
                    Layout.row: 1
                    Layout.column: layout.narrow ? 0 : 1
                    Layout.columnSpan: layout.narrow ? 2 : 1
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacing

                    Text {
                        objectName: "description"
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.spacingSmall
                        text: layout.shown ? layout.shown.description : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        lineHeight: 1.15
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSize
                        color: Theme.text
                    }

                    // The crew by role; each name is a search for that person.
                    ColumnLayout {
                        objectName: layout.screen.actorFrame.objectName
                        visible: layout.screen.actorFrame.visible
                        Layout.fillWidth: true
                        spacing: Theme.spacingSmall
                        Repeater {
                            model: layout.screen.crew
                            delegate: Flow {
                                id: line
                                required property var modelData
                                Layout.fillWidth: true
                                spacing: 0
                                Text {
                                    text: line.modelData.name + " "
                                    textFormat: Text.PlainText
                                    font.family: Theme.fontFamily
                                    font.pixelSize: Theme.fontSize
                                    font.weight: Font.Bold
                                    color: Theme.text
                                }
                                Repeater {
                                    model: line.modelData.members
                                    delegate: Text {
                                        id: member
                                        required property var modelData
                                        objectName: "crew_" + modelData.id
                                        text: modelData.text
                                        textFormat: Text.PlainText
                                        font.family: Theme.fontFamily
                                        font.pixelSize: Theme.fontSize
                                        font.underline: crewHover.hovered
                                        color: Theme.accent
                                        HoverHandler { id: crewHover }
                                        TapHandler { onTapped: layout.screen.searchByCrew(member.modelData.id) }
                                    }
                                }
                            }
                        }
                    }
                    // The genres, each a search for its titles.
                    Flow {
                        objectName: layout.screen.genreFrame.objectName
                        visible: layout.screen.genreFrame.visible
                        Layout.fillWidth: true
                        spacing: 0
                        Repeater {
                            model: layout.screen.genres
                            delegate: Text {
                                id: genre
                                required property var modelData
                                objectName: "genre_" + modelData.id
                                text: modelData.text
                                textFormat: Text.PlainText
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.fontSize
                                color: Theme.textSecondary
                                height: Math.max(implicitHeight, Theme.minimumTouch)
                                verticalAlignment: Text.AlignVCenter
                                TapHandler { onTapped: layout.screen.searchByGenre(genre.modelData.id) }
                            }
                        }
                    }
                }
                // Takes what the poster leaves below the texts beside it, so that they stay together at the top.
                Item {
                    visible: !layout.narrow
                    Layout.row: 2
                    Layout.column: 1
                    Layout.fillHeight: true
                }
            }

            // Related items: a tap shows one in place of this content.
            ColumnLayout {
                objectName: layout.screen.relatedListFrame.objectName
                visible: layout.screen.related.length > 0
                Layout.fillWidth: true
                spacing: Theme.spacing
                SectionTitle { text: layout.screen.relatedTitle }
                ListView {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 225 + Theme.fontSmall * 2
                    orientation: ListView.Horizontal
                    spacing: 20
                    clip: true
                    model: layout.screen.related
                    delegate: Item {
                        id: relatedItem
                        required property var modelData
                        required property int index
                        objectName: "related" + index
                        width: 150
                        height: ListView.view.height
                        Rectangle {
                            id: frame
                            width: 150
                            height: 225
                            radius: Theme.radiusSmall
                            color: Theme.surface
                            border.color: Theme.stroke
                            clip: true
                            PosterImage {
                                anchors.fill: parent
                                anchors.margins: 1
                                address: Pictures.sized(relatedItem.modelData.thumbnail, 150)
                                title: relatedItem.modelData.title
                            }
                        }
                        Text {
                            anchors { left: frame.left; right: frame.right; top: frame.bottom; topMargin: Theme.spacingSmall }
                            text: relatedItem.modelData.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.fontSmall
                            color: Theme.textSecondary
                        }
                        TapHandler { onTapped: layout.screen.openRelated(relatedItem.index) }
                    }
                }
            }

            // Photos: a tap on one, or on the more control, opens the gallery.
            ColumnLayout {
                visible: layout.screen.photoListFrame.visible
                Layout.fillWidth: true
                spacing: Theme.spacing
                RowLayout {
                    Layout.fillWidth: true
                    SectionTitle { text: qsTrId("photos"); Layout.fillWidth: true }
                    TextButton { control: layout.screen.btnMorePhotos; kind: "link" }
                }
                ListView {
                    objectName: layout.screen.photoListFrame.objectName
                    Layout.fillWidth: true
                    Layout.preferredHeight: 100
                    orientation: ListView.Horizontal
                    spacing: 20
                    clip: true
                    model: layout.screen.photoListFrame.model
                    delegate: Rectangle {
                        id: photo
                        required property var item
                        required property int index
                        objectName: "photo" + index
                        width: 150
                        height: 100
                        radius: Theme.radiusSmall
                        color: Theme.surface
                        border.color: Theme.stroke
                        clip: true
                        PosterImage {
                            anchors.fill: parent
                            anchors.margins: 1
                            address: Pictures.sized(photo.item.thumbnail, 150)
                        }
                        TapHandler { onTapped: layout.screen.photoListFrame.select(photo.index) }
                    }
                }
            }

            // Comments: the field, why the last one was turned down, and the latest four.
            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                SectionTitle { text: qsTrId("comments") }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    TextFieldLook { control: layout.screen.comment; boxed: true; Layout.fillWidth: true }
                    IconButton { control: layout.screen.btnSendComment; glyph: Icons.send }
                }
                LabelLook {
                    control: layout.screen.commentMessage
                    color: Theme.error
                    Layout.fillWidth: true
                }
                ListLook {
                    control: layout.screen.commentList
                    Layout.fillWidth: true
                    Layout.preferredHeight: contentHeight
                    interactive: false
                    delegate: ItemVodCommentRenderer {}
                }
            }
        }
    }

    // The gallery: one photo across the whole width per row; a tap shows or hides the controls around it.
    ListLook {
        control: layout.screen.photoListComponent
        anchors.fill: parent
        spacing: Theme.spacing
        delegate: ItemVodPhotoRenderer {}
    }

    IconButton {
        control: layout.screen.btnBack
        glyph: Icons.back
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing }
    }
    Rectangle {
        anchors.fill: parent
        visible: layout.screen.progressIndicator.visible
        color: Theme.scrim
        BusyLook {
            control: layout.screen.progressIndicator
            anchors.centerIn: parent
        }
        TapHandler {}
    }
}
