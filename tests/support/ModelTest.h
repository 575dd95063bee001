// A storage folder with the tiny book "7" in it, and the user "ana".
#pragma once

#include "model/TaveloModel.h"
#include "support/Sandbox.h"
#include "utils/Global.h"

namespace tavelo::test {

class ModelTest : public RuntimeTest {
protected:
    ModelTest();

    void installTinyBook(const QString& id) const;
    /// Replaces a scrambled file of the book "7".
    void writePackageFile(const QString& name, const QString& text) const;

    /// Opens a book with a new model, as the application does.
    Status open(const QString& id = "7");

    std::unique_ptr<TaveloModel> model;
};

} // namespace tavelo::test
