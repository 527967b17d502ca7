#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

namespace fb {

class DataSource;
class Dataset;

// Follows the dataset of a data source. Connections made through on() hold
// for whatever dataset the source has: when the source is given another
// dataset they leave the old one and are made to the new one; when the
// dataset is destroyed they go with it. datasetChanged() tells of each
// change after the connections are in place. Grids, lists, edits, button
// bars and detail datasets all follow their source this one way.
class DatasetFollower : public QObject {
    Q_OBJECT
public:
    explicit DatasetFollower(DataSource* source = nullptr, QObject* parent = nullptr);
    ~DatasetFollower() override;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const { return source_; }
    // The followed dataset; nullptr with no source, no dataset, or once it is destroyed.
    Dataset* dataset() const;

    // Connects `signal` of the followed dataset to `slot` (a member of
    // receiver or a functor run in its context), now and for every dataset
    // followed later, until receiver or this follower is destroyed.
    template <typename Signal, typename Receiver, typename Slot> void on(Signal signal, Receiver* receiver, Slot slot)
    {
        hooks_.push_back(Hook{receiver, [signal, receiver, slot](Dataset* dataset) {
                                  return QObject::connect(dataset, signal, receiver, slot);
                              }});
        if (Dataset* followed = dataset())
            connections_.push_back(hooks_.back().connect(followed));
    }

signals:
    // The followed dataset is another one (or none).
    void datasetChanged();

private:
    struct Hook {
        QPointer<QObject> receiver;
        std::function<QMetaObject::Connection(Dataset*)> connect;
    };

    void attach();
    void release();
    void lost();

    QPointer<DataSource> source_;
    QPointer<Dataset> dataset_;
    std::vector<Hook> hooks_;
    std::vector<QMetaObject::Connection> connections_; // to the followed dataset
};

} // namespace fb
