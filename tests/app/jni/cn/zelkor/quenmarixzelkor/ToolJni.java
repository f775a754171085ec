package cn.zelkor.quenmarixzelkor;

import java.util.ArrayList;
import java.util.List;

/** The Java side of the channel, as small as the native side needs it: it records what it is sent. */
public class ToolJni {
    public static final List<String> received = new ArrayList<>();

    public static native void sendJniMessage(String message, int type);

    public static void revMessage(String message, int type) {
        received.add(type + ":" + message);
    }
}
