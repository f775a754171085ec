package cn.zelkor.quenmarixzelkor;

import java.util.List;

/** Loads the channel's library and walks one message each way; exits 1 on the first difference. */
public class JniRoundTrip {
    /** Registers a listener on the native side that answers every message with "echo:" and the same type. */
    static native void installEcho();

    /**
     * The further calls' results as bits: a web address opened, a file address opened, a missing payment made, a
     * text copied.
     */
    static native int furtherCalls();

    static void expect(List<String> expected) {
        if (!ToolJni.received.equals(expected)) {
            System.err.println("expected " + expected + ", received " + ToolJni.received);
            System.exit(1);
        }
    }

    public static void main(String[] args) {
        System.load(args[0]);

        // Nobody listens yet: the message is dropped.
        ToolJni.sendJniMessage("Get MachineId", 3);
        expect(List.of());

        installEcho();
        String text = "机器 ID 😀";
        ToolJni.sendJniMessage(text, 3);
        expect(List.of("3:echo:" + text));

        // A null text is dropped as well.
        ToolJni.sendJniMessage(null, 1);
        expect(List.of("3:echo:" + text));

        ToolJni.sendJniMessage("Get NetWork", 1);
        expect(List.of("3:echo:" + text, "1:echo:Get NetWork"));
        int calls = furtherCalls();
        if (calls != (1 | 8) || !cn.zelkor.vq.AppActivity.opened.equals(List.of("https://example.org/help"))
                || !cn.zelkor.quenmarixwq.QZCallBack.copied.equals(List.of("邀请码 42"))) {
            System.err.println("further calls " + calls + ", opened " + cn.zelkor.vq.AppActivity.opened
                    + ", copied " + cn.zelkor.quenmarixwq.QZCallBack.copied);
            System.exit(1);
        }
        System.out.println("round trip ok");
    }
}
