// A scratch folder in which the outside programs (speech, encoder, compiler) do their work.
#pragma once

#include <QTemporaryDir>

#include <functional>

namespace tavelo::sample {

class Studio {
public:
    /// Speech is mono, 16 bits to a sample.
    static constexpr int SAMPLE_RATE = 22050;
    static constexpr int BYTES_PER_SECOND = 2 * SAMPLE_RATE;

    /// Gives a program's standard input piece by piece; an empty piece ends it.
    using Feed = std::function<QByteArray()>;

    Studio();

    void put(const QString& name, const QByteArray& bytes) const;
    QByteArray take(const QString& name) const;
    void run(const QString& program, const QStringList& arguments, const Feed& feed = {}) const;

    QByteArray speak(const QString& voice, const QString& text) const;
    /// The encoder's options that read these samples.
    QString soundInput(const QByteArray& samples) const;
    /// Runs the encoder with options that hold no spaces of their own, into the file `name`.
    void encode(const QString& options, const QString& name, const Feed& feed = {}) const;

private:
    QTemporaryDir _folder;
};

/// The text, read aloud, as MP3.
QByteArray makeRecording(const QString& voice, const QString& text);

} // namespace tavelo::sample
