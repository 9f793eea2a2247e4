#include "../ChatFixture.h"
#include "platform/capture/media/CaptureMedia.h"
#include "support/mainview/FakeMainView.h"

#include "messenger/components/AlertDialog.h"
#include "messenger/components/ChatMessage.h"
#include "messenger/components/IndexView.h"
#include "messenger/components/PhotoCamera.h"
#include "messenger/components/PicturePicker.h"
#include "messenger/components/ProgressDialog.h"
#include "platform/storage/Paths.h"
#include "support/Stage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace messenger;
using messenger::testing::Peer;

namespace {

/// A conversation with Bob, open in the panel of a main view, with its attachment panel shown as a tap on the
/// hidden attachment button would show it.
class PhotoSources : public messenger::testing::Chat {
protected:
    void SetUp() override
    {
        messenger::testing::Chat::SetUp();
        stage.show(view);
        panel = new IndexView;
        view.messengerPanel = panel;
        panel->setParentItem(&view);
        panel->setSize(view.size());
        stage.settle();
        ASSERT_NO_FATAL_FAILURE(logInClient());
        bob = &peer("bob@example.test");
        panel->initializeChatComponent();
        panel->openChatMessageView(bob->id, bob->jid, "bob", false, {});
        conversation = panel->openedChatMessageView();
        ASSERT_TRUE(conversation);
        stage.settle();
        conversation->setCurrentState("attachment");
        stage.settle();
    }
    void TearDown() override
    {
        delete panel;
        qunsetenv("ZELVO_CAMERA");
    }

    /// The picture of the last photo message that reached Bob, as the messenger server keeps it.
    QByteArray lastPhotoSent()
    {
        if (bob->bodies().isEmpty())
            return {};
        ChatMessageBodyModel body;
        body.setBody(bob->bodies().last().body.value_or(QString()));
        EXPECT_EQ(body.message_type(), ChatMessageType::IMAGE);
        EXPECT_EQ(body.image_thumb(), body.image_url());
        return servers.messenger().upload(body.image_url());
    }
    QString alertShown() const
    {
        return panel->alertDialog()->isOpen() ? panel->alertDialog()->alert_message()->text() : QString();
    }

    support::Stage stage;
    support::FakeMainView view;
    IndexView* panel = nullptr;
    Peer* bob = nullptr;
    ChatMessage* conversation = nullptr;
};

TEST_F(PhotoSources, TheCameraTakesThePictureOnShowAndSendsIt)
{
    qputenv("ZELVO_CAMERA", capturetest::colourFile("red").toUtf8());
    stage.tap("btnCamera");
    PhotoCamera* camera = conversation->photoCamera();
    ASSERT_TRUE(camera && camera->isOpen());
    ASSERT_TRUE(camera->camera());
    EXPECT_FALSE(camera->btnShutter()->enabled()) << "nothing to take before the first picture";
    ASSERT_EVENTUALLY(camera->btnShutter()->enabled());
    stage.settle();
    EXPECT_TRUE(stage.showing("viewfinder"));

    // Back leaves the camera without a photo, and releases it.
    stage.press(Qt::Key_Escape);
    ASSERT_EVENTUALLY(!camera->isOpen());
    EXPECT_FALSE(camera->camera());
    EXPECT_EQ(conversation->currentState(), "attachment");

    // The same camera opens again, and its shutter sends what it shows.
    stage.tap("btnCamera");
    EXPECT_EQ(conversation->photoCamera(), camera);
    ASSERT_EVENTUALLY(camera->btnShutter()->enabled());
    stage.settle();
    stage.tap("btnShutter");
    EXPECT_FALSE(camera->isOpen());
    EXPECT_FALSE(camera->camera());
    ASSERT_EVENTUALLY(bob->bodies().size() == 1);
    const QImage photo = QImage::fromData(lastPhotoSent(), "JPG");
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.size(), PhotoCamera::PhotoSize);
    const QColor middle = photo.pixelColor(photo.rect().center());
    EXPECT_GT(middle.red(), 200);
    EXPECT_LT(middle.green(), 60);
    EXPECT_EQ(conversation->currentState(), "chatting");
    EXPECT_FALSE(panel->progressDialog()->isOpen());
    ASSERT_EQ(conversation->listChat().size(), 1);
    EXPECT_EQ(conversation->listChat().first().chatMessageBody->message_type(), ChatMessageType::IMAGE);
}

TEST_F(PhotoSources, ACameraThatCannotBeHadOrGoesAwayIsSaidSo)
{
    // None at all, and one that gives no picture.
    for (const char* cameras : {"", "/nonexistent/zelvo-camera.flv"}) {
        qputenv("ZELVO_CAMERA", cameras);
        stage.tap("btnCamera");
        EXPECT_EQ(alertShown(), qtTrId("unabletoopencamera")) << cameras;
        EXPECT_FALSE(conversation->photoCamera() && conversation->photoCamera()->isOpen());
        EXPECT_EQ(conversation->currentState(), "attachment");
        panel->closeAlertDialog();
        stage.settle();
    }
    // One that goes away while its viewfinder is open: the file camera reads its file again at each loop.
    QTemporaryDir folder;
    const QString file = folder.filePath("camera.mkv");
    ASSERT_TRUE(QFile::copy(capturetest::colourFile("#00ff00"), file));
    qputenv("ZELVO_CAMERA", file.toLocal8Bit());
    stage.tap("btnCamera");
    PhotoCamera* camera = conversation->photoCamera();
    ASSERT_TRUE(camera && camera->isOpen());
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_EVENTUALLY(!camera->isOpen());
    EXPECT_FALSE(camera->camera());
    EXPECT_EQ(alertShown(), qtTrId("unabletoopencamera"));
    EXPECT_TRUE(bob->bodies().isEmpty());
}

TEST_F(PhotoSources, TheGalleryShowsThePicturesNewestFirstAndSendsThePickedOneAsItIs)
{
    stage.tap("btnGallery");
    EXPECT_EQ(alertShown(), qtTrId("unabletoopengallery")) << "a device without a pictures folder";
    panel->closeAlertDialog();

    // An empty gallery says so, and cancelling it sends nothing.
    const QDir pictures(storage::picturesFolder());
    ASSERT_TRUE(pictures.mkpath("holidays"));
    stage.tap("btnGallery");
    PicturePicker* picker = conversation->picturePicker();
    ASSERT_TRUE(picker && picker->isOpen());
    stage.settle();
    EXPECT_TRUE(stage.showing("emptyText"));
    stage.tap(support::Stage::find("btnCancel", *picker));
    EXPECT_FALSE(picker->isOpen());

    // Two pictures, the older one in a subfolder; a file that is no picture is not shown.
    const auto save = [&](const QString& name, Qt::GlobalColor colour, const QDateTime& time) {
        QImage picture(120, 90, QImage::Format_RGB32);
        picture.fill(colour);
        const QString path = pictures.filePath(name);
        EXPECT_TRUE(picture.save(path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
        return path;
    };
    const QDateTime now = QDateTime::currentDateTime();
    const QString older = save("holidays/beach.png", Qt::blue, now.addDays(-2));
    const QString newer = save("IMG_0002.jpg", Qt::green, now.addDays(-1));
    QFile notes(pictures.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a picture");
    notes.close();

    stage.tap("btnGallery");
    EXPECT_EQ(conversation->picturePicker(), picker);
    ASSERT_TRUE(picker->isOpen());
    EXPECT_EQ(picker->pictures(), (QStringList{newer, older}));
    stage.settle();
    EXPECT_FALSE(stage.showing("emptyText"));
    stage.tap("picture1");
    EXPECT_FALSE(picker->isOpen());
    ASSERT_EVENTUALLY(bob->bodies().size() == 1);
    QFile picked(older);
    ASSERT_TRUE(picked.open(QIODevice::ReadOnly));
    EXPECT_EQ(lastPhotoSent(), picked.readAll());
    EXPECT_EQ(conversation->currentState(), "chatting");

    // Back leaves the gallery without a picture.
    conversation->setCurrentState("attachment");
    stage.tap("btnGallery");
    ASSERT_TRUE(picker->isOpen());
    stage.press(Qt::Key_Escape);
    ASSERT_EVENTUALLY(!picker->isOpen());
    support::processEvents();
    EXPECT_EQ(bob->bodies().size(), 1);
    EXPECT_EQ(conversation->currentState(), "attachment");
}

} // namespace
