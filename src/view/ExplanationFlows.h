// The three flows of the synchronize panel: the download of an explanation that a teacher has shared into the open
// book, the upload of the user's own marks with the files behind them, and the reset of the book, which rates the
// explanation downloaded last. None reports its success; failures arrive on the service client, whose owner shows them,
// but a save that fails before an upload is told as the save's own failure. A download's progress goes when its
// transfer ends, whether all of its files came or not.
//
// On the reading screen it raises `EXITING` to have the user's data saved, `NET_RELOAD_EXPLANATIONS` to have them
// read again and `NET_REMOVE_EXPLANATIONS` to have them emptied.
#pragma once

#include <QObject>
#include <QStringList>

#include <optional>

namespace tavelo {

class BookDownloadUpdateProgressPopup;
class BottomPanel;
class DisplayObject;
class ExplanationsDownloadPopup;
class ExplanationsRatingPopup;
class ExplanationsUploadPopup;
class LibraryPanel;
class PageRenderer;
class SynchronizePanel;
class TaveloConnection;
class TaveloEvent;

class ExplanationFlows : public QObject {
    Q_OBJECT

public:
    /// `screen` is the reading screen, which owns the popups.
    ExplanationFlows(DisplayObject& screen, SynchronizePanel& panel, PageRenderer& pages, LibraryPanel& library,
                     BottomPanel& bottomBar);

    /// Without one the popups still open, but nothing is asked of the service.
    void setConnection(TaveloConnection& connection);
    /// Gives up what is under way for the book that is being closed, so that none of it reaches the next one.
    void leaveBook();

private:
    /// One download, from the choice of an explanation to its last file.
    struct Download {
        QString id;
        QString book; ///< The user's folder of the book that it is for.
        bool hasContent = false;
        QStringList dataFiles{}; ///< Those of the user's data files that it brings.
    };

    void onSynchronizeDownload();
    void onGetExplanations(const TaveloEvent& event);
    void onExplanationDownload(const TaveloEvent& event);
    void onGetExplanationsContent(const TaveloEvent& event);
    void onDownloadProgress(const TaveloEvent& event);
    void onGetExplanationsContentComplete();
    void onDownloadFailed();
    void onDownloadClose();
    /// Where every download ends, with its files or without them: nothing of it is waited for afterwards.
    void endDownload();

    void onSynchronizeUpload();
    void onUploadExplanations(const TaveloEvent& event);

    void onSynchronizeDefault();
    void onExplanationsRatingSave(const TaveloEvent& event);

    /// Shows the user's marks, drawings and bookmarks after the model has read or emptied them.
    void showUserData();
    bool isDownloadingForOpenBook() const;

    DisplayObject& _screen;
    PageRenderer& _pages;
    LibraryPanel& _library;
    BottomPanel& _bottomBar;
    TaveloConnection* _connection = nullptr;

    ExplanationsDownloadPopup* _downloadPopup;
    ExplanationsUploadPopup* _uploadPopup;
    ExplanationsRatingPopup* _ratingPopup;
    BookDownloadUpdateProgressPopup* _progressPopup;

    /// The book whose explanations the list shows, and the one for which a list is on its way.
    QString _listedBook;
    std::optional<QString> _listRequestedFor;
    /// The one that was started last, until it ends or is given up.
    std::optional<Download> _download;
};

} // namespace tavelo
