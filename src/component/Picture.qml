import QtQuick
import component

// A picture of the service, or the packaged placeholder while it has no address, is loading or cannot be had.
Image {
    property alias address: picked.address
    /// Off for pictures that are fetched directly, without the picture cache.
    property alias cached: picked.cached

    source: picked.source
    fillMode: Image.PreserveAspectFit
    asynchronous: true
    smooth: true

    PictureSource { id: picked }
}
