#pragma once

#include <QObject>

namespace fb {

class Dataset;

// Links a dataset to what shows it (grids, edits) or follows it (detail datasets).
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}

    void setDataset(Dataset* dataset)
    {
        dataset_ = dataset;
        emit datasetChanged();
    }
    Dataset* dataset() const { return dataset_; }

signals:
    void datasetChanged();

private:
    Dataset* dataset_ = nullptr;
};

} // namespace fb
