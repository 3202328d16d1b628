#!/usr/bin/env python3
"""The layer check on small trees: a clean one passes, an include from above,
a cycle between engine folders and one between the folders of a layer each
fail, naming the file and line."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'check_includes.py')

CASES = [
    # name, files {path: text}, expected exit, expected words in the output
    ('clean', {
        'core/Scheduler.h': '#include "platform/Logging.h"\n',
        'engine/audio/WavFile.cpp': '#include "core/DomainError.h"\n',
        'engine/dictation/RouteRunner.cpp': '#include "engine/audio/WavFile.h"\n',
    }, 0, ['layers hold']),
    ('from above', {
        'engine/audio/AudioRecorder.cpp': '#include "core/DomainError.h"\n\n#include "engine/dictation/DictationState.h"\n',
    }, 1, ['engine/audio/AudioRecorder.cpp:3', 'engine/dictation/DictationState.h']),
    ('models above core', {
        'core/StringCatalog.cpp': '#include "models/ModelStore.h"\n',
    }, 1, ['core/StringCatalog.cpp:1']),
    ('cycle', {
        'engine/settings/Languages.cpp': '#include "engine/hotkeys/HotkeyBinding.h"\n',
        'engine/hotkeys/HotkeyBinding.cpp': '#include "engine/settings/Languages.h"\n',
    }, 1, ['include cycle', 'engine/hotkeys', 'engine/settings']),
    # The engine knows no window: neither the guide nor the settings window,
    # however the include is spelled.
    ('engine into the guide', {
        'engine/dictation/DictationRecording.cpp': '#include "onboarding/OnboardingController.h"\n',
    }, 1, ['engine/dictation/DictationRecording.cpp:1', 'from above it (onboarding)']),
    ('engine into the settings window', {
        'engine/startup/AppStartup.h': '#include <settings/SettingsWindow.h>\n',
    }, 1, ['engine/startup/AppStartup.h:1', 'from above it (settings)']),
    ('engine by a relative path', {
        'engine/startup/AppStartup.cpp': '#include "../../onboarding/OnboardingWindow.h"\n',
    }, 1, ['engine/startup/AppStartup.cpp:1', 'names no layer']),
    ('engine by a bare name', {
        'engine/dictation/AppDelegate.cpp': '#include "OnboardingController.h"\n',
    }, 1, ['engine/dictation/AppDelegate.cpp:1', 'names no layer']),
    ('engine settings are not the window', {
        'engine/dictation/AppDelegate.cpp': '#include "engine/settings/AppSettings.h"\n#include <QObject>\n',
    }, 0, ['layers hold']),
    # Inside one layer: a folder and its subfolder, each through a source
    # file, which the compiler never stops.
    ('folder cycle in a layer', {
        'onboarding/Guide.h': '#include "onboarding/steps/StepModel.h"\n',
        'onboarding/steps/StepModel.cpp': '#include "onboarding/Guide.h"\n',
        'onboarding/components/Glide.h': '#include "foundation/FrameTicker.h"\n',
        'onboarding/steps/Other.cpp': '#include "onboarding/components/Glide.h"\n',
    }, 1, ['include cycle', 'onboarding -> onboarding/steps at onboarding/Guide.h:1',
           'onboarding/steps -> onboarding at onboarding/steps/StepModel.cpp:1']),
    ('folders of a layer one way', {
        'onboarding/Guide.cpp': '#include "onboarding/steps/StepModel.h"\n',
        'onboarding/steps/StepModel.cpp': '#include "onboarding/components/Glide.h"\n\n#include "onboarding/steps/StepModel.h"\n',
    }, 0, ['layers hold']),
    ('window into app', {
        'settings/SettingsWindow.cpp': '#include "app/AppServices.h"\n',
    }, 1, ['settings/SettingsWindow.cpp:1']),
]


def main():
    failures = 0
    for name, files, want_status, want_words in CASES:
        with tempfile.TemporaryDirectory() as root:
            for path, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), 'w', encoding='utf-8') as f:
                    f.write(text)
            run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
            missing = [w for w in want_words if w not in run.stdout]
            if run.returncode != want_status or missing:
                failures += 1
                print(f'FAIL {name}: status {run.returncode} (want {want_status}), missing {missing}\n{run.stdout}')
    passed = len(CASES) - failures
    print(f'{passed} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
