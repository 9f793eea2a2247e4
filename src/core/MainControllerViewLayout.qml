import QtQuick
import QtQuick.Layouts
import ui
import core
import component
import media
import messenger as Messenger

// The main screen. Wide, the video fills the window and everything else floats over it; upright, the video stands
// on top, the control bar at the bottom and the open panel between them. Each place holds the part of another area
// under the part's name; a state's part is made at the first entry into the state and kept.
Rectangle {
    id: layout

    required property MainControllerView screen
    readonly property bool portrait: screen.portrait
    // On a small screen a panel takes a larger share, so that its rows keep their room.
    readonly property real panelWidth: Math.min(Math.max(width * 0.38, 340), 440)
    // A page of the catalogue needs more room than a list.
    readonly property real detailWidth: Math.min(Math.max(width * 0.46, 380), 600)
    // Upright the window's edges are the phone's: a narrower margin leaves the panels their room.
    readonly property int margin: portrait ? Theme.spacing : Theme.spacingLarge
    // Upright, the picture's own shape across the window's width.
    readonly property real videoBottom: portrait ? browserHeader.height + Math.round(width * 9 / 16) : height
    // Where the panels start: under the header, and upright under the video.
    readonly property real panelTop: (portrait ? videoBottom : browserHeader.height) + margin
    // Upright, a page of the user menu takes the room of the video and of the menu, whose entries then run as a
    // strip above the page.
    readonly property bool menuStrip: portrait && screen.pageShown && screen.userMenuShown
    readonly property real menuStripHeight: Theme.touchTarget + 2 * Theme.spacing
    // The side panels and pages stand above the control bar, never over it.
    readonly property real barRoom: barPlace.visible ? barPlace.height + Theme.spacing : 0

    color: "black"

    // The video area: the main player, or the application picture while nothing plays. A tap on either goes to the
    // controller.
    Item {
        id: mainPlayer
        objectName: "mainPlayer"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: layout.videoBottom
        visible: layout.screen.mainPlayer.visible
        PlayerView {
            objectName: "playerView"
            anchors.fill: parent
        }
        // An area, not a handler: it gets only the taps that no part above it took.
        MouseArea { anchors.fill: parent; onClicked: layout.screen.tapVideo() }
    }
    Item {
        objectName: "appsImage"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: layout.videoBottom
        visible: layout.screen.appsImage.visible

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#1b2130" }
                GradientStop { position: 1; color: Theme.background }
            }
        }
        Image {
            anchors.fill: parent
            source: layout.screen.appsImageSource
            fillMode: Image.PreserveAspectCrop
            // Key art carries its title at the left: a narrower screen loses the right edge instead.
            horizontalAlignment: Image.AlignLeft
            cache: false
            opacity: status === Image.Ready ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: Theme.slow } }
        }
        // Keeps the floating controls readable over any picture.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: parent.height * 0.3
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.scrim }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: parent.height * 0.35
            gradient: Gradient {
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 1; color: Theme.scrim }
            }
        }
        // An area, not a handler: it gets only the taps that no part above it took.
        MouseArea { anchors.fill: parent; onClicked: layout.screen.tapVideo() }
    }

    // The advert ticker, over the top of the video.
    Item {
        objectName: "adsComponent"
        anchors { left: parent.left; right: parent.right; top: browserHeader.bottom }
        height: Theme.touchTarget
        // Only while a message runs: an empty ticker would leave a dark strip over the picture.
        visible: layout.screen.adsShown
        Ads {
            id: adsView
            objectName: "adsView"
            anchors.fill: parent
        }
    }

    // The main stack: the panel area above the control bar.
    ColumnLayout {
        id: mainStack
        objectName: "mainStack"
        anchors { fill: parent; margins: layout.margin; topMargin: layout.panelTop }
        spacing: Theme.spacing

        // Side by side, or upright one above the other.
        GridLayout {
            objectName: "panelArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            flow: layout.portrait ? GridLayout.TopToBottom : GridLayout.LeftToRight
            rowSpacing: Theme.spacing
            columnSpacing: Theme.spacing

            // A state panel is made at the first entry into its state and kept afterwards.
            Item {
                objectName: "videoListComponent"
                visible: layout.screen.statePanel === "videoListComponent"
                Layout.fillHeight: true
                // A strip along the bottom of the video, as wide as the window.
                Layout.fillWidth: true
                Loader {
                    anchors.fill: parent
                    active: layout.screen.videoListMade
                    sourceComponent: VideoListExt { objectName: "videoListComponent" }
                }
            }
            Item {
                objectName: "snVideoListComponent"
                visible: layout.screen.statePanel === "snVideoListComponent"
                Layout.fillHeight: true
                // The categories beside the videos need the room of a page.
                Layout.fillWidth: layout.portrait
                Layout.preferredWidth: layout.portrait ? -1 : layout.detailWidth
                Loader {
                    anchors.fill: parent
                    active: layout.screen.snVideoListMade
                    sourceComponent: SNVideoList { objectName: "snVideoListComponent" }
                }
            }
            Item {
                objectName: "contentDetailComponent"
                // Keeps the taps that the panel leaves from reaching the video below.
                MouseArea { anchors.fill: parent }
                visible: layout.screen.statePanel === "contentDetailComponent"
                Layout.fillHeight: true
                Layout.fillWidth: layout.portrait
                Layout.preferredWidth: layout.portrait ? -1 : layout.panelWidth
                Loader {
                    anchors.fill: parent
                    active: layout.screen.contentDetailMade
                    sourceComponent: ContentDetail { objectName: "contentDetailComponent" }
                }
            }
            Reveal {
                objectName: "menuListComponent"
                // Keeps the taps that the panel leaves from reaching the video below.
                MouseArea { anchors.fill: parent }
                edge: Qt.LeftEdge
                shown: layout.screen.channelMenuShown
                Layout.fillHeight: true
                Layout.fillWidth: layout.portrait
                Layout.preferredWidth: layout.portrait ? -1 : layout.panelWidth
                MenuList {
                    objectName: "menuListComponent"
                    anchors.fill: parent
                }
            }
            Reveal {
                objectName: "scheduleListComponent"
                // Keeps the taps that the panel leaves from reaching the video below.
                MouseArea { anchors.fill: parent }
                edge: Qt.LeftEdge
                shown: layout.screen.scheduleShown
                Layout.fillHeight: true
                Layout.fillWidth: layout.portrait
                Layout.preferredWidth: layout.portrait ? -1 : layout.panelWidth
                ScheduleList {
                    objectName: "scheduleListComponent"
                    anchors.fill: parent
                }
            }
            // Keeps the panels on the left; the video list's strip takes the whole width instead.
            Item {
                visible: !layout.portrait && layout.screen.statePanel !== "videoListComponent"
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        // The control bar's place, below the panel area.
        Reveal {
            id: barPlace
            objectName: "playerControlPlace"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            edge: Qt.BottomEdge
            shown: layout.screen.barInPlace
            visible: layout.screen.barRoomKept
            enabled: layout.screen.barShown.enabled
            Layout.fillWidth: true
            Layout.preferredHeight: playerControl.implicitHeight > 0 ? playerControl.implicitHeight : Theme.touchTarget * 2

            PlayerControl {
                id: playerControl
                objectName: "playerControl"
                anchors.fill: parent
            }
        }
    }

    // The page area: wide, on the right beside the user menu; upright, over the video and below the menu's strip.
    Item {
        objectName: "pageArea"
        // Keeps the taps that the panel leaves from reaching the video below.
        MouseArea { anchors.fill: parent }
        z: layout.portrait ? 1 : 0
        x: layout.portrait ? layout.margin : sidePanelArea.x - layout.margin - width
        y: layout.menuStrip ? sidePanelArea.y + sidePanelArea.height + Theme.spacing : browserHeader.height + layout.margin
        width: layout.portrait ? parent.width - 2 * layout.margin : Math.min(parent.width * 0.5, 640)
        height: parent.height - y - layout.margin - layout.barRoom
        visible: layout.screen.pageShown

        Miscellaneous {
            objectName: "miscellaneousFrame"
            anchors.fill: parent
        }
    }

    // The side-panel area: the holders of the video-detail, chat, user and resolution panels, one showing at a time.
    Item {
        id: sidePanelArea
        objectName: "sidePanelArea"
        x: parent.width - layout.margin - width
        y: layout.menuStrip ? browserHeader.height + layout.margin : layout.panelTop
        width: layout.portrait ? parent.width - 2 * layout.margin
                               : layout.screen.videoDetailShown ? layout.detailWidth : layout.panelWidth
        height: layout.menuStrip ? layout.menuStripHeight : parent.height - y - layout.margin - layout.barRoom
        visible: layout.screen.sidePanelPlace

        Reveal {
            objectName: "vodDetailPanel"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.screen.videoDetailShown
            VodDetailPanel {
                objectName: "vodDetailPanel"
                anchors.fill: parent
            }
        }
        Reveal {
            objectName: "publicChat"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.screen.chatShown
            // The public chat above the messenger panel, whose own tabs start with the same channel's chat; the
            // chat alone while the messenger stays put.
            ColumnLayout {
                anchors.fill: parent
                spacing: Theme.spacing
                Chat {
                    objectName: "publicChat"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 3
                }
                Item {
                    objectName: "chatComponent"
                    visible: layout.screen.messengerPlace
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: 2
                    Messenger.IndexView {
                        objectName: "chatComponent"
                        anchors.fill: parent
                    }
                }
            }
        }
        Reveal {
            objectName: "customerMenuComponent"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.screen.userMenuShown
            CustomerMenu {
                objectName: "customerMenuComponent"
                anchors.fill: parent
            }
        }
        Reveal {
            objectName: "settingComponent"
            // Keeps the taps that the panel leaves from reaching the video below.
            MouseArea { anchors.fill: parent }
            anchors.fill: parent
            edge: Qt.RightEdge
            shown: layout.screen.resolutionShown
            Setting {
                objectName: "settingComponent"
                anchors.fill: parent
            }
        }
    }

    // The catalogue lies over the main stack in its state.
    Item {
        objectName: "vodViewFrame"
        anchors.fill: parent
        visible: layout.screen.cataloguePlace
        Loader {
            anchors.fill: parent
            active: layout.screen.catalogueMade
            sourceComponent: VodView { objectName: "vodViewFrame" }
        }
    }

    // The picture-in-picture window.
    Item {
        objectName: "pipComponent"
        // Wide, above the control bar and beside an open side panel, which it would otherwise cover; upright, in
        // the corner of the video, above the panels. Never so small that its three buttons overlap.
        anchors { right: parent.right; margins: layout.margin }
        anchors.rightMargin: layout.margin + (!layout.portrait && layout.screen.sidePanelOpen ? sidePanelArea.width + Theme.spacing : 0)
        y: layout.portrait ? layout.videoBottom - height - layout.margin : parent.height - height - layout.margin - layout.barRoom
        width: Math.max(parent.width * (layout.portrait ? 0.45 : 0.3), 3 * Theme.touchTarget + 6 * Theme.spacing)
        height: width * 9 / 16
        visible: layout.screen.pipComponent.visible
        PipView {
            objectName: "pipView"
            anchors.fill: parent
            // The window hides itself until somebody shows it: here, while the place shows.
            visible: layout.screen.pipComponent.visible
        }
    }

    // The catalogue button, a picture that acts as a button.
    IconButton {
        control: layout.screen.btnVodView
        glyph: Icons.videoLibrary
        anchors { right: parent.right; top: browserHeader.bottom; margins: layout.margin }
    }

    // Web pages of the in-app browser, under the header that stays above them.
    Item {
        objectName: "webLayer"
        anchors.fill: parent
    }

    Rectangle {
        id: browserHeader
        objectName: "browserHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: layout.screen.browserHeader.visible ? Theme.fontSize + 40 : 0
        visible: layout.screen.browserHeader.visible
        color: Theme.panel

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.spacingLarge; rightMargin: Theme.spacing }
            spacing: Theme.spacing
            LabelLook {
                control: layout.screen.browserTitle
                Layout.fillWidth: true
                wrapMode: Text.NoWrap
                maximumLineCount: 1
                font.pixelSize: Theme.fontLarge
                font.weight: Font.DemiBold
            }
            IconButton {
                control: layout.screen.browserClose
                glyph: Icons.close
                backed: false
                implicitWidth: Math.max(Theme.minimumTouch, browserHeader.height)
                implicitHeight: implicitWidth
            }
        }
    }
}
