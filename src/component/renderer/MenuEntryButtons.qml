import QtQuick
import ui
import component

// The buttons of the selected channel-menu entry; those its kind does not offer are hidden by the panel.
Flow {
    id: row

    required property MenuList screen

    spacing: Theme.spacing

    TextButton { control: row.screen.btnPlay; glyph: Icons.play }
    TextButton { control: row.screen.btnPlayPip; kind: "tonal"; glyph: Icons.pictureInPicture }
    TextButton { control: row.screen.btnViewSchedule; kind: "tonal"; glyph: Icons.schedule }
    TextButton { control: row.screen.btnViewVideoList; glyph: Icons.videoLibrary }
    TextButton { control: row.screen.btnUrl; kind: "tonal"; glyph: Icons.share }
    IconButton { control: row.screen.btnAddFav; glyph: Icons.favoriteBorder }
    IconButton { control: row.screen.btnRemoveFav; glyph: Icons.favorite }
}
