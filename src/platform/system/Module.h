// A part of the program that is loaded at its first use, so that the large libraries behind sound, video and quiz
// movies cost the start-up nothing. A module is a shared library in the folder "lib/tavelo" beside the program's
// "bin", and offers one function that makes its object.
#pragma once

#include <QFunctionPointer>
#include <QString>

namespace tavelo {

class Module {
public:
    /// The folder that the build and an installation put the modules in.
    static QString folder();

    /// Loads the module `name` once, and finds the function `symbol` in it. Where either cannot be had, the trace
    /// says why, and the result is null.
    static QFunctionPointer resolve(const QString& name, const char* symbol);

    template <class Function>
    static Function* find(const QString& name, const char* symbol) {
        return reinterpret_cast<Function*>(resolve(name, symbol));
    }
};

} // namespace tavelo
