#pragma once

#include "component/billing/PackageList.h"

namespace component {

/// The page "package": the channel packages.
class PackageForm : public ui::Screen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(component::PackageList* content READ content CONSTANT)
public:
    PackageForm() { defineStates({{"package"}}); }

    ~PackageForm() override { delete layout(); } // before the content that it shows

    PackageList* content() { return &content_; }

protected:
    void completed() override { content_.load(); }

private:
    PackageList content_{this};
};

} // namespace component
