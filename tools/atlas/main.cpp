/*
 * Reads the command line, loads and expands the art source, then writes the outputs one after
 * another. Expansion is complete before the first file is written, so an unknown template or
 * placeholder leaves the folders untouched, while a drawing error stops the run with the earlier
 * outputs already in place.
 */
#include "Error.h"
#include "Expander.h"
#include "Output.h"
#include "Renderer.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <iostream>

using namespace tavelo::art;

int main(int argc, char* argv[]) {
    // A build has no display to count on, and a desktop's theme plugin would look for one.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // Both changes to the environment have to come before this line, as QGuiApplication picks its
    // plugins while it is constructed.
    const QGuiApplication application(argc, argv);

    const QCommandLineOption icons("icons", "The folder of the SVG icons.", "folder");
    const QCommandLineOption fonts("fonts", "The folder of the font files.", "folder");
    const QCommandLineOption loaded("loaded", "Where to put the art that the reader loads.", "folder");
    const QCommandLineOption embedded("embedded", "Where to put the art that is built into the reader.", "folder");
    const QList options{icons, fonts, loaded, embedded};

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws Tavelo's atlases and pictures. All four folders are required.");
    parser.addHelpOption();
    parser.addOptions(options);
    parser.addPositionalArgument("source", "The art source that names what to draw.");
    parser.process(application);
    const auto isSet = [&](const QCommandLineOption& option) { return parser.isSet(option); };
    // showHelp ends the program, so the code below can count on one source and four folders.
    if (parser.positionalArguments().size() != 1 || !std::ranges::all_of(options, isSet))
        parser.showHelp(EXIT_FAILURE);

    try {
        const Expander sources(parser.positionalArguments().constFirst());
        const Renderer renderer(parser.value(icons), parser.value(fonts));
        // The keys are the placeholders that the sources can use for the folders: {loaded} and
        // {embedded}.
        const Attributes folders{{"loaded", parser.value(loaded)}, {"embedded", parser.value(embedded)}};
        for (const Element& output : sources.expand(folders))
            writeOutput(output, renderer);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
